#pragma once

#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/TextMesh.h"
#include "service/ui/ALayout.h"
#include "service/ui/ButtonAdUnits.h"
#include "service/ui/ILayoutRateApp.h"
#include "service/ui/LanguageRows.h"
#include "service/ui/ZImageWithBox.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace service {

// The rate dialog's title in one language, with its size in world units.
struct RateTitle {
    std::string text;
    float portrait = 0, landscape = 0;
    bool operator==(const RateTitle&) const = default;
};

// The rate titles by the service layer's language id.
using RateTitleTable = ByLanguage<RateTitle>;

// Reads the rate title table: one row a line, TAB between columns: a
// language id (or "*" for the fallback row), title, size portrait, size
// landscape. Bad rows (also a size that is no positive number) are skipped
// with an error line; nullopt when there is no fallback row.
std::optional<RateTitleTable> ParseRateTitles(std::string_view text);

// The rate dialog: a title in the service layer's language over a row of
// stars. The player taps a star: the stars up to it light, and a moment
// later the request ends with `_YES` (at least `m_starsGood` stars) or `_NO`;
// the close button ends it with `_LAITER`. While a request is open the
// session timer does not count and the game under the dialog takes no taps.
class LayoutRateApp : public ALayout, public ILayoutRateApp {
public:
    static constexpr float kPositionZ = 3;
    static constexpr const char* kTitlesPath = "Zelo/UI/Layouts/LayoutRateAppTitles";
    static constexpr const char* kStarsPath = "Zelo/Services/Frames/Rate/Stars/";
    static constexpr const char* kClosePath = "Zelo/UI/Close";
    // The title's font size is its size in world units times this.
    static constexpr float kTitleFontPerUnit = 500;
    // The check aid's title language runs through the ids 0 to this.
    static constexpr int kLastTitleLanguage = 41;
    static constexpr int kEnglish = 10;

    ZImageWithBox mh_spRenBG;  // the panel; its collider swallows taps on it
    eng::TextMesh* mh_textTitle = nullptr;
    eng::Transform* mh_transObjStars = nullptr;
    // The stars, left to right, each with a 2D box collider and a button.
    std::vector<eng::SpriteRenderer*> mhl_spRenStars;
    ZImageWithBox mh_close;  // the close button (`_CANCEL`)
    // The fewest stars that answer `_YES`.
    int m_starsGood = 4;
    // A star's colour up to the chosen one, and beyond it.
    eng::Color m_colorStarOn = eng::Color::White();
    eng::Color m_colorStarOff{0.8f, 0.8f, 0.8f, 0.35f};
    // How long the lit stars show before the dialog answers, in seconds.
    float m_answerDelay = 0.6f;

    static void Fields(eng::FieldSet<LayoutRateApp>& f);

    // Creates the dialog once, registers it and leaves it hidden; nothing
    // (one error line) when its template is missing.
    static void Create();
    static LayoutRateApp* _this() { return mi_this; }

    // (title, size in world units) for a language id in one orientation.
    static std::pair<std::string, float> GetTitleSize(int language, bool isPortrait);
    static int TitleFont(float size) { return static_cast<int>(size * kTitleFontPerUnit); }
    // The check aid's next title language: the next id, from 41 (or any id
    // past it) back to 0.
    static int NextTitleLanguage(int language);
    // What a choice of `stars` answers.
    static EButtonResponse ResponseForStars(int stars, int starsGood);

    bool Show(DL_OnButtonResponce callback) override;
    void Show() override { Show(nullptr); }
    void Hide(EButtonResponse response) override;
    using ALayout::Hide;
    bool isOpen() const { return m_isOpen; }
    bool shown() const { return gameObject().activeSelf(); }
    // The stars lit now (0 until the player chose).
    int starsLit() const { return m_starsLit; }
    int systemLanguage() const { return m_systemLanguage; }
    bool isPortrait() const { return m_isPortrait; }

    void OnClick(AButton& button) override;
    // Nothing: the title's language is read when the dialog shows.
    void SetLanguage(int) override {}
    void SetOrientationPortrait() override;
    void SetOrientationLandscape() override;

protected:
    void OnRemove() override;

private:
    struct Look;
    void Layout(const Look& look);
    void LayoutTitle();
    void LightStars(int count);
    void Choose(int stars);
    void LoadPictures();
    eng::Sequence IEAnswer(EButtonResponse response);

    DL_OnButtonResponce mDL_onButtonResponce_RateApp;
    bool m_isOpen = false;
    bool m_isPortrait = true;
    int m_systemLanguage = kEnglish;
    int m_starsLit = 0;
    eng::SequenceHandle m_answer;
    std::vector<std::shared_ptr<eng::Texture>> m_starTextures;
    std::shared_ptr<eng::Texture> m_closeTexture;
    bool m_picturesLoaded = false;
    inline static LayoutRateApp* mi_this = nullptr;
    inline static std::optional<RateTitleTable> ms_titles;
    inline static bool ms_titlesResetPending = false;
};

}  // namespace service
