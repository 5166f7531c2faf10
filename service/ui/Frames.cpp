/*
 * Keeps track of the one active frame and passes clicks to it alone, while language and
 * orientation changes go to all the frames that are set. A frame is therefore up to date before it
 * is shown. Init has to run first, as it publishes the instance and prepares the frames.
 */
#include "service/ui/Frames.h"

#include "service/ui/AFrame.h"

namespace service {

void Frames::Fields(eng::FieldSet<Frames>& f) {
    f.Add("mac_showFrameType", &Frames::mac_showFrameType)
        .Add("mac_hideFrameType", &Frames::mac_hideFrameType)
        .Add("mac_buttonClick", &Frames::mac_buttonClick)
        .Add("mc_frameParentControl", &Frames::mc_frameParentControl)
        .Add("mc_frameProfile", &Frames::mc_frameProfile)
        .Add("mc_frameSettings", &Frames::mc_frameSettings)
        .Add("mc_frameLegal", &Frames::mc_frameLegal)
        .Add("mc_frameSuport", &Frames::mc_frameSuport);
}

void Frames::OnRemove() {
    // A newer instance may have taken the slot, and it must stay registered.
    if (mi_this == this) mi_this = nullptr;
}

std::array<AFrame*, 5> Frames::All() const {
    return {mc_frameParentControl, mc_frameProfile, mc_frameSettings, mc_frameLegal,
            mc_frameSuport};
}

void Frames::Init() {
    mi_this = this;
    for (AFrame* frame : All())
        if (frame) frame->Init();
}

// The old frame hides before the new one shows, so showing the active frame again restarts it.
// Null leaves no frame active. The cast is needed because IAFrame has no Hide.
void Frames::Show(IAFrame* frame) {
    if (auto* old = dynamic_cast<AFrame*>(mi_aFrameActive)) old->Hide();
    mi_aFrameActive = frame;
    if (frame) frame->Show();
}

void Frames::OnClick(AButton& button) {
    if (auto* active = dynamic_cast<AFrame*>(mi_aFrameActive)) active->OnClick(button);
}

void Frames::SetLanguage(int languageID) {
    for (AFrame* frame : All())
        if (frame) frame->SetLanguage(languageID);
}

void Frames::SetOrientationPortrait() {
    for (AFrame* frame : All())
        if (frame) frame->SetOrientationPortrait();
}

void Frames::SetOrientationLandscape() {
    for (AFrame* frame : All())
        if (frame) frame->SetOrientationLandscape();
}

void Frames::Hide() {
    if (auto* active = dynamic_cast<AFrame*>(mi_aFrameActive)) active->Hide();
    mi_aFrameActive = nullptr;
}

}  // namespace service
