/*
 * Loads the plate and label on top of the base button's fields; without a label, new text is
 * ignored.
 */
#include "service/ui/ButtonSetting.h"

namespace service {

void ButtonSetting::Fields(eng::FieldSet<ButtonSetting>& f) {
    AButtonSetting::Fields(f);
    f.Add("mc_zIamgeWhithBox", &ButtonSetting::mc_zIamgeWhithBox)
        .Add("mh_text", &ButtonSetting::mh_text);
}

void ButtonSetting::SetLanguage(const std::string& textLocale) {
    if (mh_text) mh_text->text = textLocale;
}

}  // namespace service
