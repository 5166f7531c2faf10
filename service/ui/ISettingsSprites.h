/*
 * Supplies sprites by shared pointer. Since they are rebuilt, a screen should fetch them again in
 * its orientation handler, as the language pop-up does.
 */
#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace service {

// The shared sprites of the service screens, rebuilt for each orientation.
class ISettingsSprites {
public:
    virtual ~ISettingsSprites() = default;
    using SpritePtr = std::shared_ptr<eng::Sprite>;
    virtual SpritePtr _switchBg() const = 0;
    virtual SpritePtr _switchPoint() const = 0;
    virtual SpritePtr _music() const = 0;
    virtual SpritePtr _sound() const = 0;
    virtual SpritePtr _exit() const = 0;
    // The language pop-up stretches this one over the full screen as its background.
    virtual SpritePtr _rect_180_angle_0_pivol_center() const = 0;
    virtual SpritePtr _rect_180_angle_0_pivol_topLeft() const = 0;
    virtual SpritePtr _rect_180_angle_0_pivol_topCenter() const = 0;
    virtual SpritePtr _rect_180_angle_0_pivol_bottonCenter() const = 0;
    // Used as the plate under each language entry.
    virtual SpritePtr _rect_180_angle_34_pivol_center() const = 0;
};

}  // namespace service
