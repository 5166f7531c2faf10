#pragma once

#include "engine/core/Curve.h"

namespace service {

class AButton;
class IAFrame;

// The settings layout's frame registry: one frame on screen at a time.
class IFrames {
public:
    virtual ~IFrames() = default;
    virtual const eng::Curve& _acShowFrameType() const = 0;
    virtual const eng::Curve& _acHideFrameType() const = 0;
    virtual const eng::Curve& _acButtonClick() const = 0;
    virtual void Show(IAFrame* frame) = 0;
    virtual void OnClick(AButton& button) = 0;
    virtual void SetLanguage(int languageID) = 0;
    virtual void SetOrientationPortrait() = 0;
    virtual void SetOrientationLandscape() = 0;
    virtual void Hide() = 0;
};

}  // namespace service
