#pragma once

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "service/ui/AFrame.h"
#include "service/ui/ButtonSetting.h"
#include "service/ui/ButtonSettingFrame.h"
#include "service/ui/ButtonSettingSwitch.h"
#include "service/ui/FrameSettingsLanguage.h"
#include "service/ui/IFrameSettings.h"

#include <vector>

namespace service {

// The settings page behind the parental gate: the music and sound switches,
// the language list, and the links out of the game (the maker's games in the
// store, the maker's site, the store's rating page).
class FrameSettings : public AFrame, public IFrameSettings {
public:
    static constexpr eng::Vec2 kPlateSize{0.89f, 0.2f};

    eng::Transform* mh_transButtons = nullptr;            // the column of buttons
    ButtonSettingFrame* mc_buttonSettingFrame = nullptr;  // this page's tab
    FrameSettingsLanguage* mc_frameSettingsLanguage = nullptr;
    ButtonSettingSwitch* mc_butMusic = nullptr;
    ButtonSettingSwitch* mc_butSound = nullptr;
    eng::SpriteRenderer* mh_butLanguageFlag = nullptr;
    // Language, more games, site, rating, in this order.
    std::vector<ButtonSetting*> mmh_buttons;

    static void Fields(eng::FieldSet<FrameSettings>& f);

    static IFrameSettings* _this() { return mi_this; }

    void Init() override;
    void InitLocal() override {}
    void Show() override;
    void Hide() override;
    void OnShow() override;
    void OnHide() override;
    void OnClick(AButton& button) override;
    void OnHideFrameLanguage() override;
    void SetLanguage(int languageID) override;
    void SetOrientationPortrait() override;
    void SetOrientationLandscape() override;

protected:
    void OnRemove() override;

private:
    enum Button { kLanguage = 0, kMoreGames, kSite, kRate };
    ButtonSetting* ButtonAt(Button index) const;
    bool OffersLanguages() const;
    void Layout(bool landscape);

    inline static IFrameSettings* mi_this = nullptr;
};

}  // namespace service
