/*
 * Slides the language list in and out and turns a press on an entry into a language change.
 * InitLocal builds the entries once, and Layout places them for the current orientation. Show
 * starts a coroutine that raises the root while the background fades in, and OnShow reveals the
 * back button at its end. A back press runs the reverse and ends in OnHide, which hands control to
 * the settings page. The active entry ties these steps together: Choose moves it, and the back
 * press passes its id to the layout registry.
 */
#include "service/ui/FrameSettingsLanguage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/ui/ALayout.h"
#include "service/ui/FrameSettings.h"
#include "service/ui/Layouts.h"
#include "service/ui/ListGrid.h"
#include "service/ui/Locales.h"

namespace service {

namespace {
// The list fills the room under the title, as many columns as let every
// language fit (36 of them would run off a portrait screen in one column).
struct ListLook {
    eng::Vec2 backOffset;  // from the top-right corner, the root's top at kRise
    eng::Vec2 backSize;
    float areaShare;  // of the screen width
    float areaHeight;
    float maxScale;
};
constexpr ListLook kPortrait{{0.08f, 0.12f}, {0.08f, 0.08f}, 0.92f, 1.62f, 0.64f};
constexpr ListLook kLandscape{{0.233f, 0.233f}, {0.1f, 0.1f}, 0.9f, 1.62f, 1};
constexpr eng::Vec2 kEntryCell{1.1f, 0.25f};
// The landscape limit; Layout takes two off it for portrait, which leaves 3.
constexpr int kMaxColumns = 5;
}  // namespace

void FrameSettingsLanguage::Fields(eng::FieldSet<FrameSettingsLanguage>& f) {
    AFrame::Fields(f);
    f.Add("mh_transButBack", &FrameSettingsLanguage::mh_transButBack)
        .Add("mc_ysButBack", &FrameSettingsLanguage::mc_ysButBack)
        .Add("mc_ysBgFon", &FrameSettingsLanguage::mc_ysBgFon)
        .Add("mh_transListButtonsLanguages", &FrameSettingsLanguage::mh_transListButtonsLanguages)
        .Add("m_buttonSettingsLanguage_OR", &FrameSettingsLanguage::m_buttonSettingsLanguage_OR)
        .Add("mh_textTitle", &FrameSettingsLanguage::mh_textTitle);
}

void FrameSettingsLanguage::Init() {
    AFrame::Init();
    Hide();
    // An empty title is what Show takes as "not labelled yet", so any text set in the editor has
    // to go.
    if (mh_textTitle) mh_textTitle->text.clear();
    if (ISettingsSprites* sprites = Layouts::_getISettingsSprites())
        mc_ysBgFon.SetSprite(sprites->_rect_180_angle_0_pivol_center());
    InitLocal();
}

void FrameSettingsLanguage::InitLocal() {
    if (m_built) return;
    // Set before the checks below, so the list gets one build attempt, and repeated calls can't
    // add the entries twice.
    m_built = true;
    ILocales* locales = Locales::_this();
    if (!locales || !mh_transListButtonsLanguages) return;
    const int current = locales->GetLanguage();
    for (const auto& [id, extra] : locales->_languagesAvailable()) {
        eng::GameObject* object = engine().Instantiate(m_buttonSettingsLanguage_OR,
                                                       mh_transListButtonsLanguages->position(), {},
                                                       mh_transListButtonsLanguages);
        auto* entry = object ? object->GetComponent<ButtonSettingsLanguage>() : nullptr;
        if (!entry) {
            eng::Log::Error("FrameSettingsLanguage: InitLocal: ERROR : no entry template '" +
                            m_buttonSettingsLanguage_OR + "'; the list stays empty");
            if (object) engine().Destroy(object);
            // The entries share one template, so the rest would fail in the same way.
            return;
        }
        ALayout::SetLayerDeep(*object, gameObject().layer());
        entry->Init(0, 0, id, extra._flag());
        // The list keeps plain pointers; the entry objects themselves hang under the list's
        // transform.
        ml_buttonSetingLanguageItems.push_back(entry);
        if (id == current) {
            entry->SetActive();
            mc_buttonSettingsLanguageActive = entry;
        } else {
            entry->SetDisabled();
        }
    }
}

void FrameSettingsLanguage::Show() {
    if (mh_textTitle && mh_textTitle->text.empty()) {
        if (ILocales* locales = Locales::_this()) SetLanguage(locales->GetLanguage());
    }
    // A slide still running would go on moving the same root and background, so it is stopped
    // before the new one starts.
    StopSequence(m_sequence);
    AFrame::Show();
    m_sequence = StartSequence(IEShow(), "IEShow");
}

void FrameSettingsLanguage::Hide() {
    SetBackVisible(false);
    AFrame::Hide();
}

void FrameSettingsLanguage::SetRootY(float y) {
    eng::Transform& root = mh_trans ? *mh_trans : transform();
    const eng::Vec3 p = root.localPosition();
    root.SetLocalPosition({p.x, y, p.z});
}

void FrameSettingsLanguage::SetBgAlpha(float alpha) {
    if (eng::SpriteRenderer* bg = mc_ysBgFon._spRen()) bg->color.a = alpha;
}

void FrameSettingsLanguage::SetBackVisible(bool visible) {
    if (mh_transButBack) mh_transButBack->gameObject().SetActive(visible);
}

namespace {
float PopUpCurve(float s) {
    ILayout* layouts = Layouts::_this();
    return layouts ? layouts->_acShowPopUp().Evaluate(s) : s;
}
}  // namespace

// Progress grows by frame time, so the slide takes about 1 / 1.8 = 0.56 seconds at any frame rate.
// The back button stays hidden until OnShow, so the pop-up can't be closed through it halfway.
eng::Sequence FrameSettingsLanguage::IEShow() {
    SetBackVisible(false);
    SetBgAlpha(0);
    if (eng::SpriteRenderer* bg = mc_ysBgFon._spRen()) bg->gameObject().SetActive(true);
    for (float s = 0;;) {
        co_await eng::WaitFrame{};
        s += eng::Time::deltaTime() * kShowSpeed;
        if (s >= 1) break;
        SetBgAlpha(s);
        SetRootY(kRise * PopUpCurve(s));
    }
    // The loop leaves before applying a step at or past 1, so the exact end values are set here.
    SetBgAlpha(1);
    SetRootY(kRise);
    OnShow();
}

void FrameSettingsLanguage::OnShow() {
    SetBackVisible(true);
}

// Runs the same curve backwards, from 1 down to 0, in about 1 / 2.1 = 0.48 seconds. The background
// object is switched off at the end, and IEShow switches it on again.
eng::Sequence FrameSettingsLanguage::IEHide() {
    SetBackVisible(false);
    for (float s = 1;;) {
        co_await eng::WaitFrame{};
        s -= eng::Time::deltaTime() * kHideSpeed;
        if (s <= 0) break;
        SetBgAlpha(s);
        SetRootY(kRise * PopUpCurve(s));
    }
    if (eng::SpriteRenderer* bg = mc_ysBgFon._spRen()) bg->gameObject().SetActive(false);
    SetRootY(0);
    OnHide();
}

void FrameSettingsLanguage::OnHide() {
    // The settings page hides the pop-up itself, as it also has to take clicks again; with no
    // settings page the pop-up hides on its own.
    if (IFrameSettings* settings = FrameSettings::_this()) {
        settings->OnHideFrameLanguage();
    } else {
        Hide();
    }
}

void FrameSettingsLanguage::OnClick(AButton& button) {
    auto* b = dynamic_cast<AButtonSetting*>(&button);
    if (!b) return;
    if (b->_eButton() == EButtonSettings::_BACK) {
        // While a slide runs, a back press is dropped, so neither the relabelling nor the closing
        // can start twice.
        if (m_sequence.IsRunning()) return;
        // Every registered view now takes the chosen language.
        if (ILayout* layouts = Layouts::_this(); layouts && mc_buttonSettingsLanguageActive)
            layouts->SetLanguage(mc_buttonSettingsLanguageActive->_languageID());
        m_sequence = StartSequence(IEHide(), "IEHide");
        return;
    }
    // Entries are told apart from other buttons with this value by the cast, so a different button
    // is ignored.
    if (b->_eButton() == EButtonSettings::_NONE) {
        if (auto* entry = dynamic_cast<ButtonSettingsLanguage*>(b)) Choose(*entry);
    }
}

// The localisation switches first, since SetLanguage below reads its texts from the language
// current at that moment. Only after it accepts does the mark move, so a refusal leaves both the
// mark and the labels as they were.
void FrameSettingsLanguage::Choose(ButtonSettingsLanguage& entry) {
    if (&entry == mc_buttonSettingsLanguageActive) return;
    ILocales* locales = Locales::_this();
    if (!locales) return;
    const int id = entry._languageID();
    // A language the localisation refuses keeps the old choice.
    if (locales->SetLanguageActive(id) != id) return;
    if (mc_buttonSettingsLanguageActive) mc_buttonSettingsLanguageActive->SetDisabled();
    entry.SetActive();
    mc_buttonSettingsLanguageActive = &entry;
    SetLanguage(id);
}

// The argument is unused: the texts come from the language the localisation currently holds. Each
// entry's key ends in its own id, so id 7 looks up "ButtonsLanguagelan7".
void FrameSettingsLanguage::SetLanguage(int /*languageID*/) {
    ILocales* locales = Locales::_this();
    if (!locales) return;
    if (mh_textTitle) mh_textTitle->text = locales->GetLocale("ButtonsLanguagelanChoose");
    for (ButtonSettingsLanguage* entry : ml_buttonSetingLanguageItems) {
        entry->SetName(
            locales->GetLocale("ButtonsLanguagelan" + std::to_string(entry->_languageID())));
    }
}

void FrameSettingsLanguage::SetOrientationPortrait() {
    Layout(false);
}

void FrameSettingsLanguage::SetOrientationLandscape() {
    Layout(true);
}

// Takes sizes and sprites afresh on each orientation change, and does nothing until both the
// layout registry and the sprites exist. It places only the entries already built, so InitLocal
// has to run first.
void FrameSettingsLanguage::Layout(bool landscape) {
    ILayout* layouts = Layouts::_this();
    ISettingsSprites* sprites = Layouts::_getISettingsSprites();
    if (!layouts || !sprites) return;
    const ListLook& look = landscape ? kLandscape : kPortrait;
    const float xLeft = layouts->_xLeft();
    const eng::Vec2 screen = layouts->_screenFullSize();
    mc_ysBgFon.SetSprite(sprites->_rect_180_angle_0_pivol_center(), screen);
    if (mh_transButBack) {
        const float z = mh_transButBack->localPosition().z;
        // Negating the left edge gives the right one. In portrait, a left edge at -1 puts the
        // button at x = 1 - 0.08 = 0.92 and y = 2 - 0.12 = 1.88.
        mh_transButBack->SetLocalPosition(
            {-xLeft - look.backOffset.x, kRise - look.backOffset.y, z});
    }
    mc_ysButBack.SetSprite(sprites->_exit(), look.backSize);
    // The entries are children of this transform, so any other scale here would multiply both
    // their grid positions and grid.scale.
    if (mh_transListButtonsLanguages) mh_transListButtonsLanguages->SetLocalScale({1, 1, 1});
    const ListGrid grid = ListGrid::Fit({static_cast<int>(ml_buttonSetingLanguageItems.size()),
                                         {screen.x * look.areaShare, look.areaHeight},
                                         kEntryCell,
                                         look.maxScale,
                                         landscape ? kMaxColumns : kMaxColumns - 2});
    for (size_t i = 0; i < ml_buttonSetingLanguageItems.size(); ++i) {
        ButtonSettingsLanguage* entry = ml_buttonSetingLanguageItems[i];
        entry->SetPosition(grid.positions[i].x, grid.positions[i].y);
        entry->transform().SetLocalScale({grid.scale, grid.scale, 1});
        entry->mh_sprBG.SetSprite(sprites->_rect_180_angle_34_pivol_center(),
                                  ButtonSettingsLanguage::kPlateSize);
        // The mark is applied again after the new plate sprite, from the state the entry itself
        // holds.
        if (entry->active()) {
            entry->SetActive();
        } else {
            entry->SetDisabled();
        }
    }
}

}  // namespace service
