/*
 * Runs the dialog that asks for a star rating. Show opens it, pauses the ad timer and blocks the
 * game's taps; a tapped star lights the row and starts a short delayed answer, while cancel
 * answers at once. Both ways end in Hide, which undoes what Show did, calls the caller's callback
 * and sends the result. Layout rebuilds the dialog for an orientation, with the title's text and
 * size taken from a table that is read once for each engine run. m_isOpen allows one request at a
 * time, and m_answer marks a rating that is waiting to be delivered.
 */
#include "service/ui/LayoutRateApp.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "service/ads/ThreadTimer.h"
#include "service/core/ServiceLifetime.h"
#include "service/net/NetRequest.h"
#include "service/net/TRate.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/Layouts.h"
#include "service/ui/Locales.h"

#include <algorithm>
#include <cstdlib>

namespace service {

namespace {

// The English title, for a table that cannot be read.
const RateTitle kBuiltInTitle{"Rate now!", 0.08f, 0.22f};
// A star picture's part of its texture, in pixels.
constexpr eng::Rect kStarRect{0, 0, 90, 86};
// The close button's side and its distance from the panel's top right
// corner, as shares of the panel's height; its collider is a little larger
// than its picture for small fingers.
constexpr float kCloseShare = 0.14f;
constexpr float kCloseInsetShare = 0.12f;
constexpr float kCloseTouchScale = 1.3f;
// A dialog wider than the screen shrinks to this share of the screen.
constexpr float kScreenShare = 0.96f;

std::optional<float> ParseSize(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // The whole text has to be one number above 0: "0.08" passes, while "", "0", "0.08x" and "nan"
    // do not.
    if (text.empty() || end != text.c_str() + text.size() || !(v > 0)) return std::nullopt;
    return v;
}

eng::Engine* TheEngine() {
    return eng::Engine::TryGet();
}

}  // namespace

// One orientation's sizes (design values of the dialog).
struct LayoutRateApp::Look {
    bool portrait;
    eng::Vec2 panel;
    float titleY;
    float starsPixelsPerUnit;
    float starStep, starFirstX;  // star i sits at starStep * i - starFirstX
};

// Reads rows of three columns: title, portrait size, landscape size. The fallback row is required,
// and without valid sizes in it the whole table is refused; a language row with bad sizes is
// logged and left out.
std::optional<RateTitleTable> ParseRateTitles(std::string_view text) {
    static constexpr const char* kWho = "LayoutRateApp: titles";
    std::optional<LanguageRows> rows = ParseLanguageRows(text, 3, kWho);
    if (!rows) return std::nullopt;
    // Moves the title out of the row, so each row can be converted once. The id -1 stands for the
    // fallback row, logged as "*".
    auto title = [](int id, std::vector<std::string>& c) -> std::optional<RateTitle> {
        const std::optional<float> portrait = ParseSize(c[1]);
        const std::optional<float> landscape = ParseSize(c[2]);
        if (!portrait || !landscape) {
            eng::Log::Error(std::string(kWho) + ": ERROR : the row of " +
                            (id < 0 ? std::string("*") : std::to_string(id)) + " has no sizes: '" +
                            c[1] + "', '" + c[2] + "'");
            return std::nullopt;
        }
        return RateTitle{std::move(c[0]), *portrait, *landscape};
    };
    std::optional<RateTitle> fallback = title(-1, rows->fallback);
    if (!fallback) return std::nullopt;
    RateTitleTable table{std::move(*fallback), {}};
    for (auto& [id, c] : rows->byLanguage) {
        if (std::optional<RateTitle> t = title(id, c)) table.byLanguage.emplace(id, std::move(*t));
    }
    return table;
}

void LayoutRateApp::Fields(eng::FieldSet<LayoutRateApp>& f) {
    ALayout::Fields(f);
    f.Add("mh_spRenBG", &LayoutRateApp::mh_spRenBG)
        .Add("mh_textTitle", &LayoutRateApp::mh_textTitle)
        .Add("mh_transObjStars", &LayoutRateApp::mh_transObjStars)
        .Add("mhl_spRenStars", &LayoutRateApp::mhl_spRenStars)
        .Add("mh_close", &LayoutRateApp::mh_close)
        .Add("m_starsGood", &LayoutRateApp::m_starsGood)
        .Add("m_colorStarOn", &LayoutRateApp::m_colorStarOn)
        .Add("m_colorStarOff", &LayoutRateApp::m_colorStarOff)
        .Add("m_answerDelay", &LayoutRateApp::m_answerDelay);
}

void LayoutRateApp::OnRemove() {
    // Lets Create build a new dialog after this one is gone.
    if (mi_this == this) mi_this = nullptr;
}

void LayoutRateApp::Create() {
    if (mi_this) return;
    auto* layouts = dynamic_cast<Layouts*>(Layouts::_this());
    if (!layouts) return;
    LayoutRateApp* layout = CreateLayout<LayoutRateApp>("LayoutRateApp", kPositionZ);
    if (!layout) return;
    // Set only after the creation succeeded, so a failed Create can be tried again.
    mi_this = layout;
    layouts->AddFrameSetOrientation(layout);
    // The base Hide is named on purpose: the class's own Hide takes a response and would only warn
    // here, as no request is open.
    layout->ALayout::Hide();
}

// Returns the title and its size for a language and orientation, loading the table on first use.
std::pair<std::string, float> LayoutRateApp::GetTitleSize(int language, bool isPortrait) {
    if (!ms_titles) {
        eng::Engine* engine = TheEngine();
        std::optional<std::string> text;
        if (engine) text = engine->resources().LoadText(kTitlesPath);
        if (text) ms_titles = ParseRateTitles(*text);
        if (!ms_titles) {
            eng::Log::Error(std::string("LayoutRateApp: ERROR : no titles '") + kTitlesPath +
                            "'; the English title is used");
            // The built-in title is stored like a loaded table, so a failure is logged once and
            // not on every layout.
            ms_titles = RateTitleTable{kBuiltInTitle, {}};
        }
        // The table is read again by the next engine (its assets may differ).
        if (!ms_titlesResetPending) {
            // The flag keeps a single reset registered for each loaded table; the reset clears
            // both, so the next load registers again.
            ms_titlesResetPending = true;
            ServiceLifetime::AtShutdown([] {
                ms_titles.reset();
                ms_titlesResetPending = false;
            });
        }
    }
    const RateTitle& t = ms_titles->For(language);
    return {t.text, isPortrait ? t.portrait : t.landscape};
}

int LayoutRateApp::NextTitleLanguage(int language) {
    // Steps through 0 to kLastTitleLanguage and starts over; a number outside that range also
    // leads to 0.
    return language < 0 || language >= kLastTitleLanguage ? 0 : language + 1;
}

EButtonResponse LayoutRateApp::ResponseForStars(int stars, int starsGood) {
    // The limit itself counts as good: with starsGood at 4, four or five stars give _YES and three
    // give _NO.
    return stars >= starsGood ? EButtonResponse::_YES : EButtonResponse::_NO;
}

bool LayoutRateApp::Show(DL_OnButtonResponce callback) {
    // A second request is refused and its callback is never called; the open request goes on
    // unchanged.
    if (m_isOpen) return false;
    m_isOpen = true;
    mDL_onButtonResponce_RateApp = std::move(callback);
    if (ThreadTimer* timer = ThreadTimer::_this()) timer->SetRateAppPause(true);
    // Read at each opening, so a language changed since the last layout reaches LayoutTitle below.
    // Without layouts the earlier language stays.
    if (auto* layouts = dynamic_cast<Layouts*>(Layouts::_this()))
        m_systemLanguage = layouts->GetLanguage();
    // Clears the stars lit by the previous rating before the dialog becomes visible.
    LightStars(0);
    LayoutTitle();
    ALayout::Show();
    if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
        blockers->SetFullScreen(true);
    return true;
}

void LayoutRateApp::Hide(EButtonResponse response) {
    if (!m_isOpen) {
        eng::Log::Warning("LayoutRateApp: Hide: no rating request is open");
        return;
    }
    // Cleared first, so that Show succeeds when it is called from the callback below.
    m_isOpen = false;
    // When something else closes the dialog during the answer delay, the waiting answer must not
    // arrive later as a second Hide.
    StopSequence(m_answer);
    m_answer = {};
    ALayout::Hide();
    if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
        blockers->SetFullScreen(false);
    if (ThreadTimer* timer = ThreadTimer::_this()) timer->SetRateAppPause(false);
    // Taken out first: the callback may open the next request at once.
    DL_OnButtonResponce callback = std::move(mDL_onButtonResponce_RateApp);
    // A move alone does not promise an empty source. This has to come before the call, or it would
    // wipe the callback of a request opened from inside it.
    mDL_onButtonResponce_RateApp = nullptr;
    if (callback) callback(response);
    // The result is sent with or without a callback, and from the local response, so a request
    // opened by the callback does not affect it.
    if (INetRequest* net = NetRequest::_this()) {
        net->SendRateAppResult(TRate::Parse, static_cast<int>(response));
    } else {
        eng::Log::Error("LayoutRateApp: Hide: ERROR : no request builder; the result is not sent");
    }
}

void LayoutRateApp::OnClick(AButton& button) {
    // A chosen rating is on its way: the dialog takes no further taps.
    if (!m_isOpen || m_answer.IsRunning()) return;
    for (size_t i = 0; i < mhl_spRenStars.size(); ++i) {
        // Stars are recognised by their game object, not by a button type; the star at index 2
        // means a rating of 3.
        if (mhl_spRenStars[i] && &mhl_spRenStars[i]->gameObject() == &button.gameObject()) {
            Choose(static_cast<int>(i) + 1);
            return;
        }
    }
    // Other buttons count only if they carry an ad button's type.
    auto* b = dynamic_cast<ButtonAdUnits*>(&button);
    if (!b) return;
    switch (b->_ebutton()) {
        case EButton::_CANCEL:
            Hide(EButtonResponse::_LAITER);
            break;
        case EButton::_REDIRECT: {
            // A check aid for the titles: every language in turn.
            m_systemLanguage = NextTitleLanguage(m_systemLanguage);
            // Laying out again for the current orientation also refreshes the title in the new
            // language.
            if (m_isPortrait) {
                SetOrientationPortrait();
            } else {
                SetOrientationLandscape();
            }
            ILocales* locales = Locales::_this();
            const std::string key = "ButtonsLanguagelan" + std::to_string(m_systemLanguage);
            eng::Log::Error("SystemLanguage Set = " + (locales ? locales->GetLocale(key) : key) +
                            " (" + std::to_string(m_systemLanguage) + ")");
            break;
        }
        default:
            break;
    }
}

void LayoutRateApp::Choose(int stars) {
    m_starsLit = stars;
    LightStars(stars);
    // The kept handle is what makes OnClick ignore further taps until the answer is delivered.
    m_answer = StartSequence(IEAnswer(ResponseForStars(stars, m_starsGood)), "IEAnswer");
}

eng::Sequence LayoutRateApp::IEAnswer(EButtonResponse response) {
    co_await eng::WaitSeconds{m_answerDelay};
    // Hide stops the sequence held in m_answer. The handle is dropped first, so that this sequence
    // does not stop itself while it is calling Hide.
    m_answer = {};
    Hide(response);
}

void LayoutRateApp::LightStars(int count) {
    m_starsLit = count;
    // Lights the first count stars: a count of 3 colours indexes 0 to 2 as on and the rest as off.
    for (size_t i = 0; i < mhl_spRenStars.size(); ++i) {
        if (mhl_spRenStars[i])
            mhl_spRenStars[i]->color = static_cast<int>(i) < count ? m_colorStarOn : m_colorStarOff;
    }
}

void LayoutRateApp::LoadPictures() {
    if (m_picturesLoaded) return;
    // Set before loading, so a picture that fails is not asked for again at each change of
    // orientation.
    m_picturesLoaded = true;
    eng::Graphics& graphics = engine().graphics();
    // One entry is stored for each star, even when loading gives null, so that texture i belongs
    // to star i. The picture names count from 1.
    for (size_t i = 0; i < mhl_spRenStars.size(); ++i)
        m_starTextures.push_back(graphics.LoadTexture(kStarsPath + std::to_string(i + 1) + "_on"));
    m_closeTexture = graphics.LoadTexture(kClosePath);
}

void LayoutRateApp::SetOrientationPortrait() {
    // Five stars come out centred, at x = -0.32, -0.16, 0, 0.16 and 0.32.
    static constexpr Look kPortrait{true, {0.9f, 0.8f}, 0.1f, 600, 0.16f, 0.32f};
    Layout(kPortrait);
}

void LayoutRateApp::SetOrientationLandscape() {
    // The wider step puts five stars at x = -0.8, -0.4, 0, 0.4 and 0.8.
    static constexpr Look kLandscape{false, {2.33f, 1.44f}, 0.21f, 260, 0.4f, 0.8f};
    Layout(kLandscape);
}

// Shared by Show, where the language may have changed, and Layout, where the orientation may have.
void LayoutRateApp::LayoutTitle() {
    if (!mh_textTitle) return;
    const auto [text, size] = GetTitleSize(m_systemLanguage, m_isPortrait);
    mh_textTitle->fontSize = TitleFont(size);
    mh_textTitle->text = text;
}

void LayoutRateApp::Layout(const Look& look) {
    // Stored even if the layout stops below, since the title's size depends on it.
    m_isPortrait = look.portrait;
    ISettingsSprites* sprites = Layouts::_getISettingsSprites();
    ILayout* layouts = Layouts::_this();
    if (!sprites || !layouts) return;
    LoadPictures();
    // The design's panel fits every phone; a narrower window shrinks the
    // whole dialog rather than cut it.
    const float room = layouts->_screenFullSize().x * kScreenShare;
    // On a screen 2 units wide the landscape panel has room for 1.92 of its 2.33, so the scale is
    // about 0.82. The upper limit of 1 keeps wide screens from enlarging the dialog.
    const float fit = std::min(1.0f, room / look.panel.x);
    transform().SetLocalScale({fit, fit, 1});

    mh_spRenBG.SetSprite(sprites->_rect_180_angle_34_pivol_center(), look.panel);
    if (mh_spRenBG.m_spRen && mh_spRenBG.mh_boxCollider2d) {
        // Bounds are in world units and already include the scale set above, while a collider's
        // size is local, so the scale is divided out. At a scale of 0.5 a panel of 0.9 has an
        // extent of 0.225, and 2 * 0.225 / 0.5 gives 0.9 again. The absolute value keeps the size
        // positive under a mirrored scale.
        const eng::Bounds b = mh_spRenBG.m_spRen->bounds();
        const eng::Vec3 scale = mh_spRenBG.m_spRen->transform().lossyScale();
        mh_spRenBG.mh_boxCollider2d->size = {2 * b.extents.x / std::abs(scale.x),
                                             2 * b.extents.y / std::abs(scale.y)};
    }
    if (mh_textTitle) {
        const eng::Vec3 p = mh_textTitle->transform().localPosition();
        mh_textTitle->transform().SetLocalPosition({p.x, look.titleY, p.z});
    }
    LayoutTitle();
    if (mh_transObjStars) {
        const eng::Vec3 p = mh_transObjStars->localPosition();
        mh_transObjStars->SetLocalPosition({p.x, 0, p.z});
    }
    for (size_t i = 0; i < mhl_spRenStars.size(); ++i) {
        eng::SpriteRenderer* star = mhl_spRenStars[i];
        // An empty slot is skipped but keeps its index, so the other stars hold their places and
        // pictures.
        if (!star) continue;
        // A missing picture was logged once when it was loaded.
        star->sprite = nullptr;
        if (i < m_starTextures.size() && m_starTextures[i]) {
            eng::SpriteDef def;
            def.texture = m_starTextures[i];
            def.rect = kStarRect;
            // The density differs by orientation, so the sprite is made anew each time: 90 x 86 px
            // is 0.15 x 0.143 units at 600 and about 0.35 x 0.33 at 260.
            def.pixelsPerUnit = look.starsPixelsPerUnit;
            def.name = kStarsPath + std::to_string(i + 1) + "_on";
            star->sprite = eng::Sprite::Create(std::move(def));
        }
        const eng::Vec3 p = star->transform().localPosition();
        star->transform().SetLocalPosition(
            {look.starStep * static_cast<float>(i) - look.starFirstX, p.y, p.z});
        // Each star takes the taps of its whole step of the row.
        if (auto* box = star->gameObject().GetComponent<eng::BoxCollider2D>())
            box->size = {look.starStep, kStarRect.h / look.starsPixelsPerUnit};
    }
    if (mh_close.m_spRen) {
        const float side = look.panel.y * kCloseShare;
        const float inset = look.panel.y * kCloseInsetShare;
        mh_close.m_spRen->sprite = nullptr;
        if (m_closeTexture) {
            eng::SpriteDef def;
            def.texture = m_closeTexture;
            // Derived from the texture's width, so a picture of any resolution is drawn as wide as
            // side: with a panel 0.8 high, side is 0.112, and a 128 px picture gets about 1143
            // pixels per unit.
            def.pixelsPerUnit = static_cast<float>(m_closeTexture->width()) / side;
            def.name = kClosePath;
            mh_close.m_spRen->sprite = eng::Sprite::Create(std::move(def));
        }
        mh_close.m_spRen->drawMode = eng::SpriteDrawMode::Simple;
        if (mh_close.mh_boxCollider2d)
            mh_close.mh_boxCollider2d->size = {side * kCloseTouchScale, side * kCloseTouchScale};
        const eng::Vec3 p = mh_close.m_spRen->transform().localPosition();
        // Measured from the panel's centre to its top right corner, then inwards: in portrait x =
        // 0.45 - 0.096 = 0.354 and y = 0.4 - 0.096 = 0.304.
        mh_close.m_spRen->transform().SetLocalPosition(
            {look.panel.x / 2 - inset, look.panel.y / 2 - inset, p.z});
    }
}

}  // namespace service
