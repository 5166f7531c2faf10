/*
 * Builds the quit dialog's single instance, sizes it for either orientation and turns a tap on one
 * of its two buttons into an answer for the caller. Show keeps the callback and blocks the game's
 * taps; OnClick picks the answer, hides the dialog, which lifts the block, and only then calls
 * back. The texts come from a table loaded on first use and chosen by the platform's language.
 * Both orientation methods hand a constant Look to Layout, which measures the texts as they stand,
 * so SetLanguage has to fill them before fonts and tap areas can fit.
 */
#include "service/ui/LayoutAppQuit.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextLayout.h"
#include "service/ui/ButtonAdUnits.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/Layouts.h"

#include <cmath>
#include <vector>

namespace service {

namespace {

// The panel is 5:3 (1.666667 wide for 1 tall).
constexpr float kPanelAspect = 1.666667f;
// The question shrinks when two of its widest words take more than this
// share of the panel, down to this share.
constexpr float kQuestionShare = 0.8f;
constexpr float kQuestionFitShare = 0.66f;

// The whole line's width in world units at the text's font size.
float LineWidth(eng::TextMesh& text) {
    // The sum depends on the font size the text has now, so callers set that size first.
    int advance = 0;
    for (char32_t c : eng::DecodeUtf8(text.text))
        advance += text.CharacterAdvance(c);
    // A mirrored transform has a negative x scale; abs keeps the width positive.
    return text.unitsPerPixel() * static_cast<float>(advance) *
           std::abs(text.transform().lossyScale().x);
}

}  // namespace

// One orientation's sizes, fonts and offsets (H is half the panel's width).
struct LayoutAppQuit::Look {
    bool landscape;
    float panelHeight;  // portrait: fixed; landscape: a share of the screen height
    int headlineFont, questionFont, buttonFont;
    float textX;  // headline and question x, in H
    float headlineY, questionY, buttonY;
    float continueX;  // in H
    float buttonGap;  // between the exit and continue texts, in H
    float colliderHeight;
};

namespace {
// 0.48 high gives a panel 0.8 wide, so H is 0.4 in portrait.
constexpr float kPortraitPanelHeight = 0.48f;
constexpr float kLandscapePanelShare = 0.6f;  // of the screen's height
}  // namespace

std::optional<QuitTextTable> ParseQuitTexts(std::string_view text) {
    // Rows with another column count are dropped there, so the indexes 0 to 3 below exist in each
    // row kept.
    std::optional<LanguageRows> rows = ParseLanguageRows(text, 4, "LayoutAppQuit: texts");
    if (!rows) return std::nullopt;
    auto texts = [](std::vector<std::string>& c) {
        return QuitTexts{std::move(c[0]), std::move(c[1]), std::move(c[2]), std::move(c[3])};
    };
    // The strings are moved out of `rows`, which is local and not read again.
    QuitTextTable table{texts(rows->fallback), {}};
    for (auto& [id, c] : rows->byLanguage)
        table.byLanguage.emplace(id, texts(c));
    return table;
}

// The pointers start as null and stay so unless a field fills them, hence the null tests in the
// methods below.
void LayoutAppQuit::Fields(eng::FieldSet<LayoutAppQuit>& f) {
    ALayout::Fields(f);
    f.Add("mh_fon", &LayoutAppQuit::mh_fon)
        .Add("mh_spRenBg", &LayoutAppQuit::mh_spRenBg)
        .Add("mh_textTitle1", &LayoutAppQuit::mh_textTitle1)
        .Add("mh_textTitle2", &LayoutAppQuit::mh_textTitle2)
        .Add("mh_textButAppQuit", &LayoutAppQuit::mh_textButAppQuit)
        .Add("mh_boxButAppQuit", &LayoutAppQuit::mh_boxButAppQuit)
        .Add("mh_textButContinue", &LayoutAppQuit::mh_textButContinue)
        .Add("mh_boxButContinue", &LayoutAppQuit::mh_boxButContinue);
}

void LayoutAppQuit::OnRemove() {
    // Only the registered instance clears the pointer; after that Create can build a new dialog.
    if (mi_this == this) mi_this = nullptr;
}

void LayoutAppQuit::Create() {
    if (mi_this) return;
    auto* layouts = dynamic_cast<Layouts*>(Layouts::_this());
    if (!layouts) return;
    LayoutAppQuit* layout = CreateLayout<LayoutAppQuit>("LayoutAppQuit", kPositionZ);
    if (!layout) return;
    // Set before registering, so whatever the registration calls already finds the dialog through
    // _this().
    mi_this = layout;
    layouts->AddFrameSetOrientation(layout);
    // Nothing was shown yet, so this Hide leaves the game's tap blocker alone.
    layout->Hide();
}

void LayoutAppQuit::Show(DL_OnButtonResponce callback) {
    // Replaced even while the dialog is up: the latest caller gets the answer. With a null
    // callback a tap just hides the dialog.
    mDL_onButtonResponce = std::move(callback);
    if (m_shown) return;
    m_shown = true;
    ALayout::Show();
    if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
        blockers->SetFullScreen(true);
}

void LayoutAppQuit::Hide() {
    ALayout::Hide();
    // The block is lifted only by the Hide that ends a Show; otherwise a spare Hide would lift a
    // full-screen block set by another layout, such as the ads' parental gate.
    if (!m_shown) return;
    m_shown = false;
    if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
        blockers->SetFullScreen(false);
}

void LayoutAppQuit::OnClick(AButton& button) {
    auto* b = dynamic_cast<ButtonAdUnits*>(&button);
    if (!b) return;
    EButtonResponse response;
    switch (b->_ebutton()) {
        case EButton::_YES:
            response = EButtonResponse::_YES;
            break;
        case EButton::_LAITER:
            response = EButtonResponse::_LAITER;
            break;
        default:
            // Other buttons neither close the dialog nor answer.
            return;
    }
    // Hidden first, so the dialog is down and its block lifted by the time the callback runs.
    Hide();
    if (mDL_onButtonResponce) mDL_onButtonResponce(response);
}

const QuitTextTable& LayoutAppQuit::Texts() {
    // Read once and kept; after this block m_texts holds a table whatever went wrong.
    if (!m_texts) {
        std::optional<std::string> text = engine().resources().LoadText(kTextsPath);
        if (text) m_texts = ParseQuitTexts(*text);
        // Only the missing file is reported here; a table without its "*" row has been reported by
        // the parser.
        if (!text)
            eng::Log::Error(std::string("LayoutAppQuit: ERROR : no texts '") + kTextsPath + "'");
        // Without the table the dialog still says something sensible.
        if (!m_texts)
            m_texts = QuitTextTable{
                {"Exit the game.", "Are you sure you want to quit ?", "Exit", "Continue"}, {}};
    }
    return *m_texts;
}

void LayoutAppQuit::SetLanguage(int) {
    // Only strings change here; font sizes and tap areas are the work of Layout.
    const QuitTexts& t = Texts().For(static_cast<int>(engine().platform().language()));
    if (mh_textTitle1) mh_textTitle1->text = t.headline;
    if (mh_textTitle2) mh_textTitle2->text = t.question;
    if (mh_textButAppQuit) mh_textButAppQuit->text = t.exit;
    if (mh_textButContinue) mh_textButContinue->text = t.resume;
}

int LayoutAppQuit::FitQuestionFont(int font, float widestWord, float panelWidth) {
    // With font 40 and a panel 0.8 wide the limit is 0.64. A widest word of 0.3 counts as 0.6 and
    // keeps 40; one of 0.4 counts as 0.8 and gives 0.8 * 0.66 * 40 / 0.8 = 26.4, cut to 26.
    if (2 * widestWord > kQuestionShare * panelWidth)
        return static_cast<int>(panelWidth * kQuestionFitShare * static_cast<float>(font) /
                                (2 * widestWord));
    return font;
}

int LayoutAppQuit::FitLine(int font, float lineWidth, float room) {
    // An empty text has no width and keeps its font, which also keeps the division below away from
    // zero.
    if (lineWidth <= room || lineWidth <= 0) return font;
    // Cut down, not rounded, so the line does not come out wider than the room: font 55, width 0.8
    // and room 0.712 give 48.95, so 48.
    return static_cast<int>(static_cast<float>(font) * room / lineWidth);
}

void LayoutAppQuit::SetOrientationPortrait() {
    static constexpr Look kPortrait{
        false, kPortraitPanelHeight, 55, 40, 37, 0.89f, 0.14f, 0.05f, -0.14f, 0.8f, 0.1f, 0.08f};
    // With H at 0.4 the texts start 0.356 left of the centre and the continue text ends 0.32 right
    // of it.
    Layout(kPortrait);
}

void LayoutAppQuit::SetOrientationLandscape() {
    static constexpr Look kLandscape{
        true, kLandscapePanelShare, 110, 80, 74, 0.82f, 0.3f, 0.1f, -0.32f, 0.8f, 0.2f, 0.15f};
    // The fonts are twice the portrait ones. On a screen 2 units high the panel is 2 wide, H is 1
    // and a line has 1.64 of room.
    Layout(kLandscape);
}

void LayoutAppQuit::Layout(const Look& look) {
    ISettingsSprites* sprites = Layouts::_getISettingsSprites();
    ILayout* layouts = Layouts::_this();
    // Without the service UI there is no screen size and no sprite, so the dialog keeps its
    // present layout.
    if (!sprites || !layouts) return;
    const eng::Vec2 full = layouts->_screenFullSize();
    mh_fon.SetSprite(sprites->_rect_180_angle_0_pivol_center(), full);
    const float panelHeight = look.landscape ? full.y * look.panelHeight : look.panelHeight;
    const eng::Vec2 panel{panelHeight * kPanelAspect, look.landscape ? 1.0f : panelHeight};
    if (mh_spRenBg) {
        mh_spRenBg->sprite = sprites->_rect_180_angle_0_pivol_center();
        mh_spRenBg->drawMode = eng::SpriteDrawMode::Sliced;
        mh_spRenBg->size = panel;
    }
    // Offsets are added to the dialog's world position; x offsets scale with H, y offsets are
    // plain world units.
    const eng::Vec3 p = transform().position();
    const float h = panel.x / 2;
    auto place = [](eng::TextMesh* t, float x, float y) {
        if (!t) return;
        // The depth is kept, so the texts stay in the order the template gives them.
        const float z = t->transform().position().z;
        t->transform().SetPosition({x, y, z});
    };
    // Headline and question are single lines starting at the panel's left
    // margin; a long one shrinks to end at the same margin on the right
    // rather than run off the panel.
    const float room = 2 * look.textX * h;
    auto keepInside = [room](eng::TextMesh& t) {
        t.fontSize = FitLine(t.fontSize, LineWidth(t), room);
    };
    if (mh_textTitle1) {
        // Each layout starts again from the full size; starting from the last fitted size would
        // shrink the text further at every turn of the screen.
        mh_textTitle1->fontSize = look.headlineFont;
        keepInside(*mh_textTitle1);
    }
    place(mh_textTitle1, p.x - look.textX * h, p.y + look.headlineY);
    if (mh_textTitle2) {
        // Set before measuring, because FitQuestionFont expects the widest word's width at this
        // very font.
        mh_textTitle2->fontSize = look.questionFont;
        mh_textTitle2->fontSize =
            FitQuestionFont(look.questionFont, layouts->GetTextMeshWidth(mh_textTitle2), panel.x);
        // The first fit looks at the widest word only; this one makes sure that the whole line
        // fits too.
        keepInside(*mh_textTitle2);
    }
    place(mh_textTitle2, p.x - look.textX * h, p.y + look.questionY);
    // Both buttons are right-aligned texts; their colliders reach left from
    // the text's anchor over its widest word.
    auto button = [&](eng::TextMesh* t, eng::BoxCollider2D* box, float x) {
        // A missing text takes no width, so its neighbour moves up and only the gap is left.
        if (!t) return 0.0f;
        t->fontSize = look.buttonFont;
        place(t, x, p.y + look.buttonY);
        const float w = layouts->GetTextMeshWidth(t);
        if (box) {
            box->size = {w, look.colliderHeight};
            // A box is centred on its offset: a width of 0.2 reaches from the anchor to 0.2 left
            // of it, where the right-aligned text is.
            box->offset = {-w / 2, 0};
        }
        return w;
    };
    const float continueX = p.x + look.continueX * h;
    // Continue goes first because its width decides where the exit text ends. In portrait, with a
    // width of 0.25, exit is anchored at 0.32 - 0.25 - 0.04 = 0.03 right of the centre.
    const float continueWidth = button(mh_textButContinue, mh_boxButContinue, continueX);
    button(mh_textButAppQuit, mh_boxButAppQuit, continueX - continueWidth - look.buttonGap * h);
}

}  // namespace service
