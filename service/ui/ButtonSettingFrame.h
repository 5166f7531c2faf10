#pragma once

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "service/ui/AButtonSetting.h"

#include <string>

namespace service {

// A tab of the settings screen's top bar: a label with an underline. The
// current tab is drawn in the active colour and cannot be pressed; the
// support tab is never shown.
class ButtonSettingFrame : public AButtonSetting {
public:
    static constexpr float kLineHeight = 0.005f;

    eng::TextMesh* mh_textName = nullptr;
    eng::SpriteRenderer* mh_spRenLine = nullptr;  // the underline
    eng::BoxCollider2D* mh_boxCollider = nullptr;

    static void Fields(eng::FieldSet<ButtonSettingFrame>& f);

    eng::TextMesh* _textName() const { return mh_textName; }
    void Init();
    void SetActive();
    void SetDisabled();
    void SetOrientationPortrait(float x);
    void SetOrientationLandscape(float x);
    // Places the tab at local x and makes its underline w wide.
    void SetCorector(float x, float w);
    void SetLanguage(const std::string& textLocale) override;
    bool active() const { return m_active; }

private:
    struct Look {
        float y;
        int fontSize;
        float colliderOffsetX, colliderWidth;
    };
    void Apply(float x, const Look& look);
    void SetColour(bool active);

    bool m_active = false;
};

}  // namespace service
