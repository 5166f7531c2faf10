/*
 * Sets up and recolours one entry of the language list. Init places the plate and gives it its
 * flag, language id and sprite, SetName fits the name to the room on the plate, and SetActive and
 * SetDisabled switch between two colours taken from the layout.
 */
#include "service/ui/ButtonSettingsLanguage.h"

#include "service/ui/Layouts.h"

namespace service {

void ButtonSettingsLanguage::Fields(eng::FieldSet<ButtonSettingsLanguage>& f) {
    AButtonSetting::Fields(f);
    f.Add("mh_sprBG", &ButtonSettingsLanguage::mh_sprBG)
        .Add("mh_sprFlag", &ButtonSettingsLanguage::mh_sprFlag)
        .Add("m_textName", &ButtonSettingsLanguage::m_textName);
}

void ButtonSettingsLanguage::Init(float x, float y, int languageID,
                                  std::shared_ptr<eng::Sprite> flag) {
    SetPosition(x, y);
    if (mh_sprFlag) mh_sprFlag->sprite = std::move(flag);
    m_languageID = languageID;
    if (ISettingsSprites* sprites = Layouts::_getISettingsSprites())
        mh_sprBG.SetSprite(sprites->_rect_180_angle_34_pivol_center(), kPlateSize);
}

void ButtonSettingsLanguage::SetPosition(float x, float y) {
    transform().SetLocalPosition({x, y, kZ});
}

void ButtonSettingsLanguage::SetActive() {
    // The state is kept even when there is no layout or plate renderer to colour.
    m_active = true;
    if (ILayout* layouts = Layouts::_this(); layouts && mh_sprBG._spRen())
        mh_sprBG._spRen()->color = layouts->GetButtonColorActive();
}

void ButtonSettingsLanguage::SetDisabled() {
    m_active = false;
    if (ILayout* layouts = Layouts::_this(); layouts && mh_sprBG._spRen())
        mh_sprBG._spRen()->color = layouts->GetButtonColorDisabled();
}

}  // namespace service

namespace service {

void ButtonSettingsLanguage::SetName(const std::string& name) {
    if (!m_textName) return;
    m_textName->text = name;
    // Back to full size first: a short name set after a long one must not keep the long one's
    // shrink.
    m_textName->transform().SetLocalScale({1, 1, 1});
    const float width = m_textName->localRect().w;
    if (width > kNameRoom) {
        // Both axes shrink alike: a name 0.8 wide gets 0.6 / 0.8 = 0.75.
        const float s = kNameRoom / width;
        m_textName->transform().SetLocalScale({s, s, 1});
    }
}

}  // namespace service
