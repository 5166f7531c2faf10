/*
 * Keeps the tab in step with the page: Show marks it active after the base has shown the frame,
 * and Hide disables it before the base hides it. Every click is passed to the settings layout, or
 * dropped when there is none.
 */
#include "service/ui/FramePlaceholder.h"

#include "service/ui/LayoutSettings.h"
#include "service/ui/Locales.h"

namespace service {

void FramePlaceholder::Fields(eng::FieldSet<FramePlaceholder>& f) {
    AFrame::Fields(f);
    f.Add("mc_buttonSettingFrame", &FramePlaceholder::mc_buttonSettingFrame)
        .Add("mh_text", &FramePlaceholder::mh_text)
        .Add("m_keyText", &FramePlaceholder::m_keyText);
}

void FramePlaceholder::Show() {
    AFrame::Show();
    if (mc_buttonSettingFrame) mc_buttonSettingFrame->SetActive();
}

void FramePlaceholder::Hide() {
    if (mc_buttonSettingFrame) mc_buttonSettingFrame->SetDisabled();
    AFrame::Hide();
}

void FramePlaceholder::OnClick(AButton& button) {
    if (LayoutSettings* layout = LayoutSettings::Instance()) layout->OnClick(button);
}

void FramePlaceholder::SetLanguage(int /*languageID*/) {
    if (ILocales* locales = Locales::_this(); locales && mh_text)
        mh_text->text = locales->GetLocale(m_keyText);
}

}  // namespace service
