/*
 * Checks an arithmetic gate that shows two numbers and takes their sum from a row of answer
 * buttons. Most tests put its template under the service camera, ask once, step the engine through
 * the slide in, then answer by a tap or a direct call. The gate reports busy while it animates or
 * waits and drops answers until that ends, so the frame counts decide what each check sees. The
 * last test builds a bare gate by hand, because it needs more buttons than the gate keeps.
 */
#include "ServiceUIFixture.h"
#include "engine/core/Log.h"
#include "service/ui/FrameParentControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace {

using service::FrameParentControl;
using service_ui_test::ServiceUI;

// Seconds per frame, so 80 steps are 0.8 s, just past the slide in of 1/1.33 = 0.752 s.
constexpr double kDt = 0.01;

void SetLayerDeep(eng::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (eng::Transform* child : object.transform().children())
        SetLayerDeep(child->gameObject(), layer);
}

// The gate's template under the service camera, standing alone (as another
// screen reuses it), asked once.
struct Gate {
    explicit Gate(ServiceUI::Def def = {}) : ui(def) {
        eng::Transform& cam = ui.layouts->mc_camera->transform();
        eng::GameObject* root = ui.e->Instantiate("Zelo/UI/Layouts/FrameParentControl",
                                                  cam.position() + eng::Vec3{0, 0, 4}, {}, &cam);
        SetLayerDeep(*root, cam.gameObject().layer());
        gate = root->GetComponent<FrameParentControl>();
        gate->Init();
        ui.layouts->AddFrameSetOrientation(gate);
    }
    // The callback holds this object's address, so a Gate must not be copied or moved while a
    // question is open.
    void Ask() {
        gate->Ask([this](bool ok) { result = ok; });
    }
    void Steps(int n) { ui.e.Steps(n, kDt); }
    eng::Vec2 LocalOf(const eng::Transform& t) const {
        return (t.position() - ui.layouts->mc_camera->transform().position()).xy();
    }
    // Finds the first button that does or does not carry the answer. With answer 7 and numbers 3,
    // 7, 9, true gives the 7 and false the 3; null means no button fits.
    service::ButtonFrameParentControl* ButtonWith(bool right) {
        for (auto* b : gate->ml_butFrameParentControl)
            if ((b->_number() == gate->_rndAnswer()) == right) return b;
        return nullptr;
    }
    // A tap on a button; the press pulse (0.23 s) then reaches the gate.
    void Press(const eng::Transform& button) {
        ui.Tap(LocalOf(button));
        Steps(30);
    }
    // Rests at 1 and is below that while the gate slides in or out.
    float RootY() const { return gate->mh_trans->localPosition().y; }
    std::vector<int> Numbers() const {
        std::vector<int> n;
        for (auto* b : gate->ml_butFrameParentControl)
            n.push_back(b->_number());
        return n;
    }

    ServiceUI ui;
    FrameParentControl* gate = nullptr;
    // Empty until the gate reports, so a question still open differs from one answered false.
    std::optional<bool> result;
};

TEST(FrameParentControl, ShowsAQuestionItsButtonsCanAnswer) {
    Gate g;
    g.Ask();
    EXPECT_TRUE(g.gate->gameObject().activeSelf());
    EXPECT_TRUE(g.gate->busy());
    EXPECT_EQ(g.gate->mh_textNumber_answer->text, "?");
    EXPECT_EQ(std::stoi(g.gate->mh_textNumber_1->text) + std::stoi(g.gate->mh_textNumber_2->text),
              g.gate->_rndAnswer());
    ASSERT_NE(g.ButtonWith(true), nullptr);
    EXPECT_EQ(g.ButtonWith(true)->mh_text->text, std::to_string(g.gate->_rndAnswer()));
    EXPECT_EQ(g.gate->mh_textTitle1->text.empty(), false);

    // The slide in lasts 1/1.33 s; an answer before its end is dropped.
    g.Steps(70);
    EXPECT_TRUE(g.gate->busy());
    EXPECT_LT(g.RootY(), 1);
    // Called directly, since a tap's press pulse would delay the answer until after the slide.
    g.gate->Answer(g.gate->_rndAnswer());
    EXPECT_EQ(g.gate->mh_textNumber_answer->text, "?");
    g.Steps(10);
    EXPECT_FALSE(g.gate->busy());
    EXPECT_FLOAT_EQ(g.RootY(), 1);
    EXPECT_FLOAT_EQ(g.gate->mh_spRenBgFon->color.a, FrameParentControl::kBgAlpha);
}

TEST(FrameParentControl, AWrongAnswerShakesThenAsksANewQuestion) {
    Gate g;
    g.Ask();
    g.Steps(80);
    const float x0 = g.gate->mh_transNumbers->localPosition().x;
    const std::vector<int> before = g.Numbers();
    g.ui.Tap(g.LocalOf(g.ButtonWith(false)->transform()));
    // The press pulse: the click lands after about 0.23 s.
    int frames = 0;
    // Stepping singly stops at the frame where the click lands, so the counts below start from
    // there. The limit of 60 makes a lost click fail the assertion instead of looping forever.
    while (!g.gate->busy() && frames < 60) {
        g.Steps(1);
        ++frames;
    }
    ASSERT_TRUE(g.gate->busy());
    float widest = 0;
    for (int i = 0; i < 48; ++i) {  // the shake: half a second
        g.Steps(1);
        widest = std::max(widest, std::abs(g.gate->mh_transNumbers->localPosition().x - x0));
    }
    EXPECT_GT(widest, 0.04f);
    EXPECT_LE(widest, 0.05f + 1e-4f);
    // 48 + 5 frames are 0.53 s, past the shake. Another 32 make 0.85 s, short of 0.5 + 0.377 =
    // 0.877 s, and the last 6 make 0.91 s, when the new question is up.
    g.Steps(5);
    EXPECT_FLOAT_EQ(g.gate->mh_transNumbers->localPosition().x, x0);
    // The 0.377 s wait: still the old question and presses still dropped.
    g.Steps(32);
    EXPECT_TRUE(g.gate->busy());
    EXPECT_EQ(g.Numbers(), before);
    g.gate->Answer(g.gate->_rndAnswer());
    EXPECT_EQ(g.gate->mh_textNumber_answer->text, "?");
    g.Steps(6);
    EXPECT_FALSE(g.gate->busy());
    EXPECT_EQ(g.gate->mh_textNumber_answer->text, "?");
    EXPECT_FALSE(g.result.has_value());  // no limit: the gate asks on
    const std::vector<int> after = g.Numbers();
    // Exactly one button carries the new answer, so a duplicate would fail as well.
    EXPECT_EQ(std::count(after.begin(), after.end(), g.gate->_rndAnswer()), 1);
}

TEST(FrameParentControl, TheRightAnswerPopsWaitsAndSlidesOutWithTrue) {
    Gate g;
    g.Ask();
    g.Steps(80);
    const int answer = g.gate->_rndAnswer();
    g.ui.Tap(g.LocalOf(g.ButtonWith(true)->transform()));
    while (!g.gate->busy())
        g.Steps(1);
    EXPECT_EQ(g.gate->mh_textNumber_answer->text, std::to_string(answer));
    float peak = 0;
    for (int i = 0; i < 70; ++i) {  // the pop: 1/1.44 s
        g.Steps(1);
        peak = std::max(peak, g.gate->mh_textNumber_answer->transform().localScale().x);
    }
    EXPECT_GT(peak, 1.3f);
    // The 0.61 s wait: the gate stays put and a close press is dropped.
    g.Steps(58);
    EXPECT_FLOAT_EQ(g.RootY(), 1);
    g.gate->Answer(FrameParentControl::kAnswerClosed);
    EXPECT_EQ(g.gate->mh_textNumber_answer->text, std::to_string(answer));
    g.Steps(6);
    EXPECT_LT(g.RootY(), 1);  // sliding out
    g.Steps(70);
    // The callback comes at the end of the slide out, not when the answer is accepted.
    EXPECT_FALSE(g.result.has_value());
    g.Steps(10);
    EXPECT_EQ(g.result, true);
}

TEST(FrameParentControl, TheCloseButtonShowsMinus99AndAnswersFalse) {
    Gate g;
    g.Ask();
    g.Steps(80);
    g.Press(*g.gate->mh_transButBack);
    EXPECT_EQ(g.gate->mh_textNumber_answer->text, "-99");
    EXPECT_TRUE(g.gate->busy());
    // Closing goes without the pop and the wait, which alone take 1.3 s; here the result is in
    // within 1.1 s of the tap.
    g.Steps(80);
    EXPECT_EQ(g.result, false);
    // It hides itself before reporting; asked again it starts afresh.
    EXPECT_FALSE(g.gate->gameObject().activeSelf());
    g.result.reset();
    g.Ask();
    EXPECT_EQ(g.gate->mh_textNumber_answer->text, "?");
    EXPECT_TRUE(g.gate->busy());
}

// Tabs and the return button reach the gate through the frame registry;
// while it asks they do nothing.
TEST(FrameParentControl, OtherButtonsAreIgnored) {
    Gate g;
    g.Ask();
    g.Steps(80);
    // One real button carries each value in turn, so a gate that went by the object instead of its
    // value would close here.
    service::ButtonSetting& close = *g.gate->mc_butBack;
    for (auto value :
         {service::EButtonSettings::_EXIT_SETTINGS, service::EButtonSettings::_FRAME_LEGAL,
          service::EButtonSettings::_FRAME_SETTING}) {
        close.me_button = value;
        g.gate->OnClick(close);
        EXPECT_FALSE(g.gate->busy());
        EXPECT_EQ(g.gate->mh_textNumber_answer->text, "?");
    }
}

TEST(FrameParentControl, MoreThanTenAnswerButtonsAreCutToTenWithOneError) {
    ServiceUI ui;
    eng::GameObject* root = ui.e->CreateObject("Gate");
    auto* gate = root->AddComponent<FrameParentControl>();
    // Keeps all twelve pointers, because Init shortens the gate's own list and the two cut buttons
    // are checked afterwards.
    std::vector<service::ButtonFrameParentControl*> buttons;
    for (int i = 0; i < 12; ++i) {
        eng::GameObject* b = ui.e->CreateObject("Answer" + std::to_string(i), &root->transform());
        buttons.push_back(b->AddComponent<service::ButtonFrameParentControl>());
    }
    gate->ml_butFrameParentControl = buttons;
    eng::LogCapture log;
    gate->Init();
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
    ASSERT_EQ(gate->ml_butFrameParentControl.size(), 10u);
    EXPECT_FALSE(buttons[10]->gameObject().activeSelf());
    EXPECT_FALSE(buttons[11]->gameObject().activeSelf());
    // Deals the numbers without asking, so no slide has to be waited out.
    gate->InitLocal();
    std::set<int> digits;
    for (auto* b : gate->ml_butFrameParentControl)
        digits.insert(b->_number());
    // The set merges equal numbers: two buttons both showing 4 would leave a size of 9.
    EXPECT_EQ(digits.size(), 10u);
}

}  // namespace
