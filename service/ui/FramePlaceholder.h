#pragma once

#include "engine/text/TextMesh.h"
#include "service/ui/AFrame.h"
#include "service/ui/ButtonSettingFrame.h"

#include <string>

namespace service {

// A page of the settings screen whose real frame is not built yet (legal,
// profile, support): its tab works and it shows one line, the text of
// `m_keyText`. Clicks it does not know go to the settings layout.
class FramePlaceholder : public AFrame {
public:
    ButtonSettingFrame* mc_buttonSettingFrame = nullptr;  // this page's tab
    eng::TextMesh* mh_text = nullptr;
    std::string m_keyText;

    static void Fields(eng::FieldSet<FramePlaceholder>& f);

    void InitLocal() override {}
    void Show() override;
    void Hide() override;
    void OnClick(AButton& button) override;
    void SetLanguage(int languageID) override;
    void SetOrientationPortrait() override {}
    void SetOrientationLandscape() override {}
};

}  // namespace service
