#pragma once

#include "engine/text/TextMesh.h"
#include "service/ui/ALayout.h"
#include "service/ui/ButtonAdUnits.h"
#include "service/ui/ZImageWithBox.h"

#include <functional>
#include <string>

namespace service {

// The smallest service screen: a panel with a title, a label and one close
// button over the game, the full-screen touch blockers on while it shows.
// The service UI's picture run and tests open it; new layouts can start
// from it. Title and label are the texts of `m_keyTitle` and of the current
// language's name.
class LayoutSample : public ALayout {
public:
    static constexpr float kPositionZ = 3;

    ZImageWithBox mc_ysBg;     // the panel; its collider swallows taps
    ZImageWithBox mc_ysClose;  // the close button's plate
    ButtonAdUnits* mc_butClose = nullptr;
    eng::TextMesh* mh_textTitle = nullptr;
    eng::TextMesh* mh_textLabel = nullptr;
    std::string m_keyTitle = "layoutsettings";

    static void Fields(eng::FieldSet<LayoutSample>& f);

    // Creates the layout once, registers it and leaves it hidden.
    static void Create();
    static LayoutSample* _this() { return mi_this; }

    // Shows it; `onClosed` hears the close button (replacing an earlier one)
    // and then hides it; without one the button hides it.
    void Show(std::function<void()> onClosed);
    void Show() override { Show(nullptr); }
    void Hide() override;
    bool shown() const { return m_shown; }

    void OnClick(AButton& button) override;
    void SetLanguage(int languageID) override;
    void SetOrientationPortrait() override;
    void SetOrientationLandscape() override;

protected:
    void OnRemove() override;

private:
    void Layout(bool landscape);

    std::function<void()> m_onClosed;
    bool m_shown = false;
    inline static LayoutSample* mi_this = nullptr;
};

}  // namespace service
