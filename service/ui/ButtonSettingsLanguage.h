#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "service/ui/AButtonSetting.h"
#include "service/ui/ZImageWithBox.h"

#include <memory>
#include <string>

namespace service {

// One entry of the language list: a plate with the language's flag and its
// own name. The entry of the current language is drawn in the active colour.
class ButtonSettingsLanguage : public AButtonSetting {
public:
    static constexpr eng::Vec2 kPlateSize{0.84f, 0.2f};
    static constexpr float kZ = -0.1f;
    static constexpr float kNameRoom = 0.6f;  // from the name's start to the plate's end

    ZImageWithBox mh_sprBG;  // the plate
    eng::SpriteRenderer* mh_sprFlag = nullptr;
    eng::TextMesh* m_textName = nullptr;

    static void Fields(eng::FieldSet<ButtonSettingsLanguage>& f);

    int _languageID() const { return m_languageID; }
    void Init(float x, float y, int languageID, std::shared_ptr<eng::Sprite> flag);
    void SetPosition(float x, float y);
    void SetActive();
    void SetDisabled();
    // The language's own name, shrunk when it is longer than the plate.
    void SetName(const std::string& name);
    bool active() const { return m_active; }

private:
    int m_languageID = 0;
    bool m_active = false;
};

}  // namespace service
