#pragma once

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "service/core/ZeloDelegates.h"
#include "service/ui/ALayout.h"
#include "service/ui/LanguageRows.h"
#include "service/ui/ZImageWithBox.h"

#include <optional>
#include <string>
#include <string_view>

namespace service {

// The four texts of the quit dialog in one language.
struct QuitTexts {
    std::string headline, question, exit, resume;
    bool operator==(const QuitTexts&) const = default;
};

// The quit texts by device language id.
using QuitTextTable = ByLanguage<QuitTexts>;

// Reads the quit text table: one row a line, TAB between columns: a language
// id (or "*" for the fallback row), headline, question, exit, continue. Bad
// rows are skipped with an error line; nullopt when there is no fallback row.
std::optional<QuitTextTable> ParseQuitTexts(std::string_view text);

// The quit dialog: asks whether the player really wants to leave. Answers
// `_YES` or `_LAITER` to the caller, which decides (the game quits on `_YES`).
// Its texts follow the device's language, not the service layer's.
class LayoutAppQuit : public ALayout {
public:
    static constexpr float kPositionZ = 3;
    // The texts, data next to the template.
    static constexpr const char* kTextsPath = "Zelo/UI/Layouts/LayoutAppQuitTexts";

    ZImageWithBox mh_fon;  // full-screen dimming; its collider swallows taps
    eng::SpriteRenderer* mh_spRenBg = nullptr;
    eng::TextMesh* mh_textTitle1 = nullptr;
    eng::TextMesh* mh_textTitle2 = nullptr;
    eng::TextMesh* mh_textButAppQuit = nullptr;
    eng::BoxCollider2D* mh_boxButAppQuit = nullptr;
    eng::TextMesh* mh_textButContinue = nullptr;
    eng::BoxCollider2D* mh_boxButContinue = nullptr;

    static void Fields(eng::FieldSet<LayoutAppQuit>& f);

    // Creates the dialog once, registers it and leaves it hidden; nothing
    // (one error line) when its template is missing.
    static void Create();
    static LayoutAppQuit* _this() { return mi_this; }

    // Shows the dialog; `callback` (replacing an earlier one) hears the answer.
    void Show(DL_OnButtonResponce callback);
    void Show() override { Show(nullptr); }
    void Hide() override;
    bool shown() const { return m_shown; }

    // The question's font: `font`, shrunk when twice the question's widest
    // word (measured at `font`) passes 0.8 of the panel's width.
    static int FitQuestionFont(int font, float widestWord, float panelWidth);

    // A one-line text's font, shrunk so a line `lineWidth` wide at `font`
    // fits `room`.
    static int FitLine(int font, float lineWidth, float room);

    void OnClick(AButton& button) override;
    // Whatever id it is given: the quit texts follow the device's language.
    void SetLanguage(int languageID) override;
    void SetOrientationPortrait() override;
    void SetOrientationLandscape() override;

protected:
    void OnRemove() override;

private:
    struct Look;
    void Layout(const Look& look);
    const QuitTextTable& Texts();

    DL_OnButtonResponce mDL_onButtonResponce;
    std::optional<QuitTextTable> m_texts;
    bool m_shown = false;
    inline static LayoutAppQuit* mi_this = nullptr;
};

}  // namespace service
