#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Curve.h"
#include "engine/scene/FieldLoad.h"
#include "service/ui/IFrames.h"

#include <array>

namespace service {

class AFrame;

// The settings layout's frame registry: switches between its five frames,
// one on screen at a time.
class Frames : public eng::Behaviour, public IFrames {
public:
    eng::Curve mac_showFrameType;
    eng::Curve mac_hideFrameType;
    eng::Curve mac_buttonClick;
    AFrame* mc_frameParentControl = nullptr;
    AFrame* mc_frameProfile = nullptr;
    AFrame* mc_frameSettings = nullptr;
    AFrame* mc_frameLegal = nullptr;
    AFrame* mc_frameSuport = nullptr;

    static void Fields(eng::FieldSet<Frames>& f);

    static IFrames* _this() { return mi_this; }
    // Becomes the single instance, then initialises the five frames (parental
    // gate, profile, settings, legal, support).
    void Init();

    const eng::Curve& _acShowFrameType() const override { return mac_showFrameType; }
    const eng::Curve& _acHideFrameType() const override { return mac_hideFrameType; }
    const eng::Curve& _acButtonClick() const override { return mac_buttonClick; }
    void Show(IAFrame* frame) override;
    void OnClick(AButton& button) override;
    void SetLanguage(int languageID) override;
    void SetOrientationPortrait() override;
    void SetOrientationLandscape() override;
    void Hide() override;
    IAFrame* active() const { return mi_aFrameActive; }

protected:
    void OnRemove() override;

private:
    std::array<AFrame*, 5> All() const;

    IAFrame* mi_aFrameActive = nullptr;
    inline static IFrames* mi_this = nullptr;
};

}  // namespace service
