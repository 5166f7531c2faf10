#pragma once

#include "engine/core/Transform.h"
#include "engine/scene/FieldLoad.h"
#include "service/ui/AView.h"
#include "service/ui/IAFrame.h"

namespace service {

// A page of the settings layout. The frame registry (Frames) shows one at a
// time; sub-pages (the language list, a legal text) are shown by their parent
// frame.
class AFrame : public AView, public IAFrame {
public:
    static constexpr float kSlideSpeed = 3.77f;  // slide steps per second

    eng::Transform* mh_trans = nullptr;  // the frame's moving root

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        AView::Fields(f);
        f.Add("mh_trans", &AFrame::mh_trans);
    }

    // Hides the frame; the frame registry calls it once.
    virtual void Init();
    virtual void InitLocal() = 0;
    void Show() override;
    void Hide() override;
    virtual void OnShow() {}
    virtual void OnHide() {}

protected:
    // The default slide in and out on the frame registry's show curve.
    virtual eng::Sequence IEShow();
    virtual eng::Sequence IEHide();

    eng::SequenceHandle m_sequence;  // the running show, hide or answer
};

}  // namespace service
