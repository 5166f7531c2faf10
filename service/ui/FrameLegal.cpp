/*
 * Runs the legal page's button list and its text pop-up. A click on a document button picks the
 * pop-up's document and shows it; other clicks go to ForwardClick. m_detailsOpen is set when the
 * pop-up opens and stays set through its closing slide, until OnHideFrameDetails or a Show or Hide
 * of the page clears it.
 */
#include "service/ui/FrameLegal.h"

#include "engine/core/GameObject.h"
#include "service/ui/Locales.h"

namespace service {

void FrameLegal::Fields(eng::FieldSet<FrameLegal>& f) {
    AFrameButtons::Fields(f);
    f.Add("mc_frameLegalDetails", &FrameLegal::mc_frameLegalDetails);
}

void FrameLegal::OnRemove() {
    if (mi_this == this) mi_this = nullptr;
}

void FrameLegal::Init() {
    if (!mi_this) mi_this = this;
    if (mc_frameLegalDetails) {
        mc_frameLegalDetails->SetOwner(this);
        mc_frameLegalDetails->Init();
    }
    AFrameButtons::Init();
}

void FrameLegal::Show() {
    // The page comes up with the list alone, whatever was open when it was left.
    if (mc_frameLegalDetails) mc_frameLegalDetails->Hide();
    m_detailsOpen = false;
    AFrameButtons::Show();
}

void FrameLegal::Hide() {
    AFrameButtons::Hide();
    if (mc_frameLegalDetails) mc_frameLegalDetails->Hide();
    m_detailsOpen = false;
}

void FrameLegal::OnClick(AButton& button) {
    auto* b = dynamic_cast<AButtonSetting*>(&button);
    if (!b) return;
    const EButtonSettings which = b->_eButton();
    if (which != EButtonSettings::_PRIVACY_POLISY && which != EButtonSettings::_TERMS_OF_USE) {
        ForwardClick(button);
        return;
    }
    if (m_detailsOpen || !mc_frameLegalDetails) return;
    m_detailsOpen = true;
    // The text is loaded and measured before Show, which sets the scroll by the link below it.
    mc_frameLegalDetails->SetType(which);
    mc_frameLegalDetails->Show();
}

// The pop-up calls this when its closing slide has ended; the list then takes clicks again.
void FrameLegal::OnHideFrameDetails() {
    if (mc_frameLegalDetails) mc_frameLegalDetails->Hide();
    m_detailsOpen = false;
}

void FrameLegal::SetLanguage(int languageID) {
    // Passed on first, so the pop-up gets the language even when there are no locales for the
    // labels below.
    if (mc_frameLegalDetails) mc_frameLegalDetails->SetLanguage(languageID);
    ILocales* locales = Locales::_this();
    if (!locales) return;
    for (ButtonSetting* b : mmh_buttons) {
        if (b->_eButton() == EButtonSettings::_PRIVACY_POLISY)
            b->SetLanguage(locales->GetLocale("legalprivacyPolicy"));
        if (b->_eButton() == EButtonSettings::_TERMS_OF_USE)
            b->SetLanguage(locales->GetLocale("legaltermsOfUse"));
    }
}

void FrameLegal::Layout(bool landscape) {
    if (mc_frameLegalDetails) {
        if (landscape) {
            mc_frameLegalDetails->SetOrientationLandscape();
        } else {
            mc_frameLegalDetails->SetOrientationPortrait();
        }
    }
    AFrameButtons::Layout(landscape);
}

}  // namespace service
