/*
 * Sends each settings button except one valued _NONE to ForwardClick, and gives all buttons the
 * same label, looked up with the subclass's LabelKey.
 */
#include "service/ui/FrameOneButton.h"

#include "service/ui/Locales.h"

namespace service {

void FrameOneButton::OnClick(AButton& button) {
    auto* b = dynamic_cast<AButtonSetting*>(&button);
    if (!b || b->_eButton() == EButtonSettings::_NONE) return;
    ForwardClick(button);
}

void FrameOneButton::SetLanguage(int /*languageID*/) {
    ILocales* locales = Locales::_this();
    if (!locales) return;
    for (ButtonSetting* b : mmh_buttons)
        b->SetLanguage(locales->GetLocale(LabelKey()));
}

}  // namespace service
