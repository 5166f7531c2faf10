#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldLoad.h"
#include "service/ui/IAView.h"

#include <string>

namespace service {

// A service view: a layout (a top-level screen) or a frame (a page of the
// settings layout). Clicks reach it through the layout registry's one click
// dispatcher, which hands each tap to the view owning the front-most button
// under the finger (Layouts::DispatchClick).
class AView : public eng::Behaviour, public IAView {
public:
    std::string m_keyCategory;  // the view's text-key category

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("m_keyCategory", &AView::m_keyCategory);
    }

    const std::string& _keyCategory() const override { return m_keyCategory; }
    void Hide() override;

    // Live (shown and enabled) and taking clicks: the dispatcher may hand it
    // the buttons it owns.
    bool TakesClicks() const { return isActiveAndEnabled() && ClickTest(); }

protected:
    // False for views with no click test of their own (a layout whose frames
    // handle its buttons, a backdrop).
    virtual bool ClickTest() const { return true; }
};

}  // namespace service
