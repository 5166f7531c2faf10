#pragma once

#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"
#include "service/ui/AFrame.h"
#include "service/ui/ButtonSettingsLanguage.h"
#include "service/ui/ZImage.h"
#include "service/ui/ZImageWithBox.h"

#include <string>
#include <vector>

namespace service {

// The language list, a pop-up page of the settings page: one entry per
// offered language, the current one marked. Choosing an entry switches the
// localisation and relabels the pop-up at once; the other views are
// relabelled only when the back button closes the pop-up.
class FrameSettingsLanguage : public AFrame {
public:
    static constexpr float kShowSpeed = 1.8f;  // slide steps per second
    static constexpr float kHideSpeed = 2.1f;
    static constexpr float kRise = 2;  // the root's travel (a screen height)

    eng::Transform* mh_transButBack = nullptr;
    ZImageWithBox mc_ysButBack;  // the back button's plate (_BACK)
    ZImage mc_ysBgFon;           // full-screen background that fades in
    eng::Transform* mh_transListButtonsLanguages = nullptr;
    // The entry's template (an editor-set value): one entry is built from it
    // per offered language, once.
    std::string m_buttonSettingsLanguage_OR = "Zelo/UI/Layouts/ButtonSettingsLanguage";
    eng::TextMesh* mh_textTitle = nullptr;

    static void Fields(eng::FieldSet<FrameSettingsLanguage>& f);

    void Init() override;
    void InitLocal() override;
    void Show() override;
    void Hide() override;
    void OnShow() override;
    void OnHide() override;
    void OnClick(AButton& button) override;
    void SetLanguage(int languageID) override;
    void SetOrientationPortrait() override;
    void SetOrientationLandscape() override;

    const std::vector<ButtonSettingsLanguage*>& items() const {
        return ml_buttonSetingLanguageItems;
    }
    ButtonSettingsLanguage* activeItem() const { return mc_buttonSettingsLanguageActive; }
    bool busy() const { return m_sequence.IsRunning(); }

protected:
    eng::Sequence IEShow() override;
    eng::Sequence IEHide() override;

private:
    void Layout(bool landscape);
    void Choose(ButtonSettingsLanguage& entry);
    void SetRootY(float y);
    void SetBgAlpha(float alpha);
    void SetBackVisible(bool visible);

    std::vector<ButtonSettingsLanguage*> ml_buttonSetingLanguageItems;
    ButtonSettingsLanguage* mc_buttonSettingsLanguageActive = nullptr;
    bool m_built = false;
};

}  // namespace service
