#pragma once

#include "engine/core/Transform.h"
#include "service/ui/ALayout.h"
#include "service/ui/ButtonSettingFrame.h"
#include "service/ui/Frames.h"
#include "service/ui/ILayoutSettings.h"
#include "service/ui/ZImage.h"
#include "service/ui/ZImageWithBox.h"

#include <functional>
#include <vector>

namespace service {

// The settings screen: a background, a top bar with tabs, a return button
// and the frame registry with its five pages. Every opening shows the
// parental gate first; a right answer shows the settings page, the gate's
// close button closes the screen. The fades, the touch blockers, the banner
// pause and the caller's callbacks are the settings opener's (SettingsOpener),
// which drives this layout through Open, ShowParentControl and Close.
//
// Which page a tab shows is the frame registry's field for it (Frames in the
// template): a page is plugged in by putting its frame there.
class LayoutSettings : public ALayout, public ILayoutSettings {
public:
    static constexpr const char* kTemplate = "LayoutSettings";
    static constexpr float kPositionZ = 4;

    Frames* mc_frames = nullptr;
    eng::Transform* mh_transLeft = nullptr;   // kept on the left screen edge
    eng::Transform* mh_transRight = nullptr;  // kept on the right screen edge
    ZImage mc_ysBgFon;                        // full-screen background
    ZImage mc_ysTopBg;                        // the top bar
    eng::Transform* mh_transLineCenter = nullptr;
    ZImage mc_ysLineCenter;  // the thin line under the top bar
    eng::Transform* mh_transButPlay = nullptr;
    ZImageWithBox mc_ysButPlay;  // the return-to-game plate
    // The tabs in display order: 0 settings, 1 legal, 2 support.
    std::vector<ButtonSettingFrame*> ml_buttonFrame;

    static void Fields(eng::FieldSet<LayoutSettings>& f);

    // Builds the screen once from its template, hidden, and registers it.
    static void Create();
    static ILayoutSettings* _this() { return mi_this; }
    static LayoutSettings* Instance() { return mi_this; }

    // Where each tab's underline starts along the top bar, from the tabs'
    // label widths: the labels follow each other with a margin b before the
    // first and a growing gap a·i (a and b per orientation family).
    static std::vector<float> TabPositions(const std::vector<float>& labelWidths,
                                           int orientationCode);

    void Init();
    // Through the settings opener, which runs the fades and the gate.
    void Show(DL_OnZeloSettingClosed onClosed, DL_OnZeloDone onFinish) override;
    void Show() override { Show(nullptr, nullptr); }

    // The opener's steps: at black the layout appears with no page shown
    // (`onHide` hears a later close request); after the fade back the gate
    // asks; at black on the way out the layout goes.
    void Open(std::function<void()> onHide);
    void ShowParentControl();
    void Close();
    // The gate's answer: true shows the settings page, false closes.
    void OnResultParentControl(bool ok);
    // Asks to close the screen (behind the fader when the opener runs it).
    void Hide() override;

    void OnClick(AButton& button) override;
    void SetLanguage(int languageID) override;
    void SetOrientationPortrait() override;
    void SetOrientationLandscape() override;
    // Lines the tabs up after their labels (also after a language change).
    void TabCorrection();

    bool shown() const { return m_shown; }

protected:
    void OnRemove() override;
    // The tabs and the return button are found by the live page's click test.
    bool ClickTest() const override { return false; }

private:
    void Layout(bool landscape);
    void ShowFrame(AFrame* frame);

    std::function<void()> m_onHide;
    bool m_shown = false;
    inline static LayoutSettings* mi_this = nullptr;
};

}  // namespace service
