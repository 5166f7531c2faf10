/*
 * Offers the screens shared measures, curves and colours to draw with, and takes the requests that
 * reach beyond a single screen.
 */
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
class TextMesh;
}  // namespace eng

namespace service {

// The layout registry as the service screens see it.
class ILayout {
public:
    virtual ~ILayout() = default;
    virtual eng::Camera* _camera() const = 0;
    // The language pop-up negates this to find the right edge.
    virtual float _xLeft() const = 0;
    virtual eng::Vec2 _screenFullSize() const = 0;
    virtual const eng::Curve& _acShowPopUp() const = 0;
    virtual const eng::Curve& _acButtonClick() const = 0;
    virtual eng::Color GetButtonColorActive() const = 0;
    virtual eng::Color GetButtonColorDisabled() const = 0;
    virtual void ChangeOrientation(int code) = 0;
    // The language pop-up calls this as it closes, with the marked entry's id.
    virtual void SetLanguage(int languageID) = 0;
    virtual float GetTextMeshWidth(eng::TextMesh* text) = 0;
    virtual void SetFullDarkScreen(bool active) = 0;
};

}  // namespace service
