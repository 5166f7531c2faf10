/*
 * Runs the question as timed sequences tracked through m_sequence. Ask stores the listener and
 * Show starts IEShow, which draws a question through InitLocal and slides the root up. A press
 * reaches Answer, which picks IEHit, IEMiss or IEHide; a miss ends with a fresh question, while
 * the other two end in OnHide. The verdict is not kept in a flag: OnHide reads it back from the
 * answer text, so Answer has to write that text before the page slides away.
 */
#include "service/ui/FrameParentControl.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/ui/ALayout.h"
#include "service/ui/Frames.h"
#include "service/ui/Layouts.h"
#include "service/ui/Locales.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace service {

namespace {
constexpr eng::Vec2 kPanelSize{1.89f, 1.44f};
constexpr eng::Vec2 kAnswerPlateSize{0.3f, 0.3f};
constexpr eng::Vec2 kQuestionPlateSize{1.3f, 0.3f};
constexpr eng::Vec2 kClosePlateSize{0.1f, 0.1f};
constexpr eng::Vec3 kCloseAt{0.82f, 0.6f, 0};
// Shrinks the 1.89 by 1.44 panel to about 0.91 by 0.69 in portrait.
constexpr float kPortraitScale = 0.48f;

// The frame registry's slide curves; a straight line when the gate stands
// alone (another screen's gate without a settings layout).
float Slide(bool show, float t) {
    if (IFrames* frames = Frames::_this())
        return (show ? frames->_acShowFrameType() : frames->_acHideFrameType()).Evaluate(t);
    return t;
}

// The whole text must be one integer. "7" matches 7, but the unanswered "?" fails to parse, an
// empty text is refused, and "7x" fails because parsing stops before the end.
bool ReadsAs(const std::string& text, int value) {
    int parsed = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    return !text.empty() && ec == std::errc{} && ptr == end && parsed == value;
}
}  // namespace

void FrameParentControl::Fields(eng::FieldSet<FrameParentControl>& f) {
    AFrame::Fields(f);
    f.Add("mc_ysBgFon", &FrameParentControl::mc_ysBgFon)
        .Add("mh_spRenBgFon", &FrameParentControl::mh_spRenBgFon)
        .Add("mc_ysFrameBg", &FrameParentControl::mc_ysFrameBg)
        .Add("mh_transButBack", &FrameParentControl::mh_transButBack)
        .Add("mc_butBack", &FrameParentControl::mc_butBack)
        .Add("mh_transScale", &FrameParentControl::mh_transScale)
        .Add("mac_scaleHit", &FrameParentControl::mac_scaleHit)
        .Add("mh_transNumbers", &FrameParentControl::mh_transNumbers)
        .Add("mh_textNumber_1", &FrameParentControl::mh_textNumber_1)
        .Add("mh_textNumber_2", &FrameParentControl::mh_textNumber_2)
        .Add("mh_textNumber_answer", &FrameParentControl::mh_textNumber_answer)
        .Add("mm_exampleBGs", &FrameParentControl::mm_exampleBGs)
        .Add("ml_butFrameParentControl", &FrameParentControl::ml_butFrameParentControl)
        .Add("mh_textTitle1", &FrameParentControl::mh_textTitle1)
        .Add("mh_textTitle2", &FrameParentControl::mh_textTitle2);
}

// Clears the shared pointer only while it still names this gate, so removing an older gate leaves
// a newer one registered.
void FrameParentControl::OnRemove() {
    if (mi_this == this) mi_this = nullptr;
}

// An existing gate is returned untouched. Otherwise Init registers the new one in mi_this, so the
// next call finds it. The result is null when there is no Layouts or the template gives no gate,
// and callers have to check for that.
IFrameParentControl* FrameParentControl::Create() {
    if (mi_this) return mi_this;
    auto* layouts = dynamic_cast<Layouts*>(Layouts::_this());
    if (!layouts) return nullptr;
    auto* gate = ALayout::CreateLayout<FrameParentControl>("FrameParentControl", kPositionZ);
    if (!gate) return nullptr;
    gate->Init();
    layouts->AddFrameSetOrientation(gate);
    return gate;
}

void FrameParentControl::Init() {
    mi_this = this;
    // There are only ten digits: extra buttons would repeat one, so they
    // are switched off and never asked.
    if (ml_butFrameParentControl.size() > static_cast<size_t>(ParentGateQuestion::kMaxButtons)) {
        eng::Log::Error(
            "FrameParentControl: Init: ERROR : " + std::to_string(ml_butFrameParentControl.size()) +
            " answer buttons; at most " + std::to_string(ParentGateQuestion::kMaxButtons) +
            " are used");
        for (size_t i = ParentGateQuestion::kMaxButtons; i < ml_butFrameParentControl.size(); ++i)
            if (ml_butFrameParentControl[i])
                ml_butFrameParentControl[i]->gameObject().SetActive(false);
        ml_butFrameParentControl.resize(ParentGateQuestion::kMaxButtons);
    }
    // Later loops use these pointers without a null test, and the question is made for exactly
    // this many buttons, so empty slots have to go first.
    std::erase(ml_butFrameParentControl, nullptr);
    AFrame::Init();
    // A square screen counts as landscape; with no layout the gate starts in portrait.
    Layout(Layouts::_this() &&
           Layouts::_this()->_screenFullSize().x >= Layouts::_this()->_screenFullSize().y);
}

void FrameParentControl::Layout(bool landscape) {
    ISettingsSprites* sprites = Layouts::_getISettingsSprites();
    ILayout* layouts = Layouts::_this();
    if (sprites) {
        // Without a layout the dimming falls back to a 2 by 2 area.
        const eng::Vec2 screen = layouts ? layouts->_screenFullSize() : eng::Vec2{2, 2};
        mc_ysBgFon.SetSprite(sprites->_rect_180_angle_0_pivol_center(), screen);
        mc_ysFrameBg.SetSprite(sprites->_rect_180_angle_34_pivol_center(), kPanelSize);
        mm_exampleBGs.SetSprite(sprites->_rect_180_angle_34_pivol_center(), kQuestionPlateSize);
        for (ButtonFrameParentControl* b : ml_butFrameParentControl)
            b->_ysRenBg().SetSprite(sprites->_rect_180_angle_34_pivol_center(), kAnswerPlateSize);
        if (mc_butBack) mc_butBack->_zImageWithBox().SetSprite(sprites->_exit(), kClosePlateSize);
    }
    if (mh_transButBack) mh_transButBack->SetLocalPosition(kCloseAt);
    const float s = landscape ? 1.0f : kPortraitScale;
    if (mh_transScale) mh_transScale->SetLocalScale({s, s, 1});
}

void FrameParentControl::SetOrientationPortrait() {
    Layout(false);
}

void FrameParentControl::SetOrientationLandscape() {
    Layout(true);
}

void FrameParentControl::SetLanguage(int /*languageID*/) {
    ILocales* locales = Locales::_this();
    if (!locales) return;
    if (mh_textTitle1) mh_textTitle1->text = locales->GetLocale("parentControltitle1");
    if (mh_textTitle2) mh_textTitle2->text = locales->GetLocale("parentControltitle2");
}

// Makes a new question and puts it on the texts and buttons. Both IEShow and IEMiss come through
// here, so resetting the answer to "?" also wipes any number left from the previous round.
void FrameParentControl::InitLocal() {
    const ParentGateQuestion q = ParentGateQuestion::Make(
        engine().random(), static_cast<int>(ml_butFrameParentControl.size()));
    m_rndAnswer = q.answer;
    if (mh_textNumber_1) mh_textNumber_1->text = std::to_string(q.first);
    if (mh_textNumber_2) mh_textNumber_2->text = std::to_string(q.second);
    if (mh_textNumber_answer) mh_textNumber_answer->text = "?";
    for (size_t i = 0; i < ml_butFrameParentControl.size(); ++i)
        ml_butFrameParentControl[i]->SetNumber(q.numbers[i]);
}

// The answer's scale is reset because IEHit leaves it at whatever its pop curve ended on. The old
// sequence is stopped before a new one takes over m_sequence, so two slides cannot move the root
// together.
void FrameParentControl::Show() {
    if (mh_textNumber_answer) mh_textNumber_answer->transform().SetLocalScale({1, 1, 1});
    StopSequence(m_sequence);
    AFrame::Show();
    m_sequence = StartSequence(IEShow(), "IEShow");
}

// While the gate is already open, a second call replaces the listener and keeps the current
// question; the earlier listener is dropped without a report.
void FrameParentControl::Ask(OnResult onResult) {
    m_onResult = std::move(onResult);
    if (gameObject().activeSelf()) return;
    Show();
}

void FrameParentControl::SetRootY(float y) {
    eng::Transform& root = mh_trans ? *mh_trans : transform();
    const eng::Vec3 p = root.localPosition();
    root.SetLocalPosition({p.x, y, p.z});
}

void FrameParentControl::SetBgAlpha(float alpha) {
    if (!mh_spRenBgFon) return;
    eng::Color c = mh_spRenBgFon->color;
    c.a = alpha;
    mh_spRenBgFon->color = c;
}

eng::Sequence FrameParentControl::IEShow() {
    // Made transparent before it is switched on, so the dimming does not flash at its old
    // strength.
    SetBgAlpha(0);
    if (mh_spRenBgFon) mh_spRenBgFon->gameObject().SetActive(true);
    InitLocal();
    for (float t = 0;;) {
        t += eng::Time::deltaTime() * kShowSpeed;
        if (t >= 1) break;
        SetBgAlpha(kBgAlpha * t);
        // Maps 0..1 to a root height of -1..1. With a straight slide, t = 0.5 gives y = 0 and an
        // alpha of 0.275. The full slide takes about 0.75 seconds.
        SetRootY(2 * Slide(true, t) - 1);
        co_await eng::WaitFrame{};
    }
    // The loop breaks before drawing t >= 1, so the resting values are set exactly here.
    SetBgAlpha(kBgAlpha);
    SetRootY(1);
    OnShow();
}

void FrameParentControl::OnClick(AButton& button) {
    auto* b = dynamic_cast<AButtonSetting*>(&button);
    if (!b) return;
    switch (b->_eButton()) {
        case EButtonSettings::_CLOSED:
            Answer(kAnswerClosed);
            break;
        case EButtonSettings::_NONE:
            // _NONE alone does not prove a digit button, so the cast decides; other _NONE buttons
            // are ignored.
            if (auto* digit = dynamic_cast<ButtonFrameParentControl*>(b)) Answer(digit->_number());
            break;
        default:
            // Tabs and the return button: the screen cannot be left or
            // switched while the gate asks.
            break;
    }
}

void FrameParentControl::Answer(int number) {
    // Covers the show slide too, so a question cannot be answered until it has come to rest.
    if (m_sequence.IsRunning()) return;
    if (number == kAnswerClosed) {
        // Writing -99 makes OnHide's comparison with the sum fail, which is how giving up is
        // reported as false.
        if (mh_textNumber_answer) mh_textNumber_answer->text = std::to_string(kAnswerClosed);
        m_sequence = StartSequence(IEHide(), "IEHide");
    } else if (number == m_rndAnswer) {
        if (mh_textNumber_answer) mh_textNumber_answer->text = std::to_string(number);
        m_sequence = StartSequence(IEHit(), "IEHit");
    } else {
        // The text keeps its "?" on a miss, as the gate stays open and the listener goes on
        // waiting.
        m_sequence = StartSequence(IEMiss(), "IEMiss");
    }
}

eng::Sequence FrameParentControl::IEHit() {
    eng::Transform* answer = mh_textNumber_answer ? &mh_textNumber_answer->transform() : nullptr;
    if (answer) answer->SetLocalScale({0, 0, 1});
    float t = 0;
    while (t < 1) {
        co_await eng::WaitFrame{};
        t += eng::Time::deltaTime() * kHitSpeed;
        // The last frame can overshoot, say t = 1.02, so t is clamped and the pop finishes on the
        // curve's end value times 1.3.
        const float s = kHitPopScale * mac_scaleHit.Evaluate(std::min(t, 1.0f));
        if (answer) answer->SetLocalScale({s, s, 1});
    }
    for (float waited = 0; waited < kHitWait;) {
        co_await eng::WaitFrame{};
        waited += eng::Time::deltaTime();
    }
    eng::SequenceHandle hide = StartSequence(IEHide(), "IEHide");
    // Waiting for the slide keeps this sequence, the one held in m_sequence, running until the
    // page is gone, so presses stay blocked throughout.
    co_await hide;
}

eng::Sequence FrameParentControl::IEMiss() {
    eng::Transform* row = mh_transNumbers;
    const eng::Vec3 at = row ? row->localPosition() : eng::Vec3{};
    for (float t = kMissStart; t < 1;) {
        co_await eng::WaitFrame{};
        const float dt = eng::Time::deltaTime();
        t += dt;
        m_angle += dt * kShakeDegreesPerSecond;
        // Half a second at 2160 degrees per second is 1080 degrees, or three full swings of 0.05
        // to each side. The offset is taken from the saved position, so it does not build up.
        const float x =
            at.x + kShakeAmplitude * std::sin(m_angle * std::numbers::pi_v<float> / 180);
        if (row) row->SetLocalPosition({x, at.y, at.z});
    }
    // The sine rarely stops at zero, so the row is put back exactly where it began.
    if (row) row->SetLocalPosition(at);
    for (float waited = 0; waited < kMissWait;) {
        co_await eng::WaitFrame{};
        waited += eng::Time::deltaTime();
    }
    InitLocal();
}

eng::Sequence FrameParentControl::IEHide() {
    float k = 0;
    // Turns the panel's own offset into extra travel below -1. An offset of 0.24 at the portrait
    // scale of 0.48 gives k = 0.5 and a final root height of -1.5. A zero scale leaves k at 0,
    // avoiding the division.
    if (mh_transScale && mh_transScale->localScale().y != 0)
        k = mh_transScale->localPosition().y / mh_transScale->localScale().y;
    for (float t = 1;;) {
        // Time runs backwards from 1, so the same height formula lowers the page and the hide
        // curve is read from its end to its start.
        t -= eng::Time::deltaTime() * kShowSpeed;
        if (t <= 0) break;
        SetBgAlpha(kBgAlpha * t);
        SetRootY(2 * Slide(false, t) - 1);
        co_await eng::WaitFrame{};
    }
    SetBgAlpha(0);
    SetRootY(-1 - k);
    // Last: the listener may hide this frame or open another screen.
    OnHide();
}

void FrameParentControl::OnHide() {
    const bool ok = mh_textNumber_answer && ReadsAs(mh_textNumber_answer->text, m_rndAnswer);
    // Moved out and cleared before the call, so a listener that asks again can store a new
    // callback without this one overwriting it.
    OnResult onResult = std::move(m_onResult);
    m_onResult = nullptr;
    // Hidden before the report, so the listener may ask again at once.
    Hide();
    if (onResult) onResult(ok);
}

}  // namespace service
