/*
 * Feeds scripted finger events to a touch controller in a small JSON scene and compares the calls
 * its touch objects receive with an expected list. Probe objects stand in for the real touch
 * objects and append a line to g_calls on each down, drag and up. Run turns a script into queued
 * touches and runs one engine step per frame, so a case fixes both what happens and in which
 * frame. The scene must be loaded and the UI gate opened before a touch can pick anything, which
 * SetUp does for each test.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/GameComponents.h"
#include "game/core/C_Touch.h"
#include "game/core/C_TouchController.h"
#include "game/core/C_UI.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::TestEngine;

// Global because the scene loader creates the probes and the tests never hold them. Both probes
// append here, so the list also shows the order between objects. It outlives a fixture and must be
// cleared before each test or table case.
std::vector<std::string> g_calls;

// Writes what the dispatcher tells it.
class Probe : public game::C_Touch {
public:
    // Passes the field list on to C_Touch; Probe adds no field of its own.
    static void Fields(eng::FieldSet<Probe>& f) { C_Touch::Fields(f); }
    void f_Down(eng::Vec2 p) override { Record("down", p); }
    void f_Drag(eng::Vec2 p) override { Record("drag", p); }
    // The release carries no position, so its record is only the object's name and "up".
    void f_Up() override { g_calls.push_back(gameObject().name() + " up"); }

private:
    // The stream's default six significant digits decide the expected strings: A2 at pixel (300,
    // 370) is ((300 - 640) / 360, (370 - 360) / 360) and prints as -0.944444,0.0277778, while
    // whole numbers print without decimals, as in -1,0.
    void Record(const char* what, eng::Vec2 p) {
        std::ostringstream s;
        s << gameObject().name() << ' ' << what << ' ' << p.x << ',' << p.y;
        g_calls.push_back(s.str());
    }
};

// 1280 x 720 and a camera 2 units tall: 360 pixels per unit, (640, 360) is
// the origin. A sits at x -1, B at x 1 (with an untagged pane in front of its
// top half), Bare at y 0.8 is tagged but has no touch object.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [{ "type": "Camera", "fields": { "orthographicSize": 1 } }] },
  { "name": "Touch", "components": [{ "type": "C_TouchController" }] },
  { "name": "UI", "components": [{ "type": "C_UI" }] },
  { "name": "A", "tag": "Player", "position": [-1, 0, 0],
    "components": [{ "type": "BoxCollider", "fields": { "size": [0.4, 0.4, 0.2] } },
                   { "type": "Probe" }] },
  { "name": "B", "tag": "Input", "position": [1, 0, 0],
    "components": [{ "type": "BoxCollider", "fields": { "size": [0.4, 0.4, 0.2] } },
                   { "type": "Probe" }] },
  { "name": "Pane", "position": [1, 0.15, -1],
    "components": [{ "type": "BoxCollider", "fields": { "size": [0.4, 0.1, 0.2] } }] },
  { "name": "Bare", "tag": "Input", "position": [0, 0.8, 0],
    "components": [{ "type": "BoxCollider", "fields": { "size": [0.2, 0.2, 0.2] } }] }
]})";

// Screen pixels, with y growing upwards. A2 is still inside A's box, which spans x -1.2 to -0.8.
// Pane is at y (414 - 360) / 360 = 0.15, where both the pane and B lie under the finger. Empty is
// at y -0.44, below all the boxes.
const std::map<std::string, eng::Vec2> kPlaces = {
    {"A", {280, 360}},     {"A2", {300, 370}},   {"B", {1000, 360}},
    {"Pane", {1000, 414}}, {"Bare", {640, 648}}, {"Empty", {640, 200}},
};

class TouchDispatch : public ::testing::Test {
protected:
    // The component types are registered before LoadScene because the scene file names them as
    // strings. The gate is set by hand after f_Init, and the controller pointer is read last
    // because the scene brings the controller.
    void SetUp() override {
        g_calls.clear();
        game::RegisterGameComponents(e->registry());
        e->registry().Register<Probe>("Probe");
        e.WriteAsset("scenes/scenes.json", R"(["Touch"])");
        e.WriteAsset("scenes/Touch.json", kScene);
        e->LoadScene(0);
        eng::GameObject* object = e->Find("UI");
        ASSERT_NE(object, nullptr);
        auto* ui = object->GetComponent<game::C_UI>();
        ASSERT_NE(ui, nullptr);
        ui->f_Init();
        ui->m_clik = true;
        controller = game::C_TouchController::mc_this;
    }

    // Frames split by '|', events by ','. An event is "began|moved|ended|
    // cancelled FINGER PLACE" or a command: "gate" / "nogate" (the input gate),
    // "done" (f_DoneTouch), "pause" / "resume" (the app to the background and back).
    void Run(const std::string& script) {
        // Commands act at once while touches wait in the input queue for the step, so within a
        // frame a "done" or "nogate" takes effect before any touch of that frame is handled.
        std::stringstream frames(script);
        std::string frame;
        // An empty stretch between two bars still counts as a frame: "began 0 A | | ended 0 A"
        // runs three steps, the middle one with no new event.
        while (std::getline(frames, frame, '|')) {
            std::stringstream events(frame);
            std::string event;
            while (std::getline(events, event, ',')) {
                std::stringstream words(event);
                std::string first;
                // A blank event leaves the word empty and is skipped by the last branch's test.
                words >> first;
                if (first == "gate" || first == "nogate") {
                    game::C_UI::mc_this->m_clik = first == "gate";
                } else if (first == "done") {
                    controller->f_DoneTouch();
                } else if (first == "pause" || first == "resume") {
                    e->SetPaused(first == "pause");
                } else if (!first.empty()) {
                    int finger = 0;
                    std::string place;
                    words >> finger >> place;
                    eng::TouchPhase phase;
                    // A failed ASSERT returns from Run only; the calling test goes on and its own
                    // checks then run on a half-played script.
                    ASSERT_TRUE(eng::ParseTouchPhase(first, phase)) << event;
                    ASSERT_TRUE(kPlaces.count(place)) << event;
                    e->input().QueueTouch({finger, phase, kPlaces.at(place)});
                }
            }
            // One step per frame, after all its events are queued, so several fingers can begin in
            // the same frame.
            e.Step();
        }
    }

    TestEngine e;
    game::C_TouchController* controller = nullptr;
};

// One script with the exact calls it must cause. heldAfter says whether an object is still held
// when the script ends.
struct TouchCase {
    const char* name;
    const char* script;
    std::vector<std::string> calls;
    bool heldAfter = false;
};

TEST_F(TouchDispatch, Scripts) {
    // A frame yields at most one call for the held object, and the release frame gives "up"
    // without a drag. In the resting finger case the five frames therefore give down, three drags
    // and up, the last two drags at the same point.
    const TouchCase cases[] = {
        {"tap", "began 0 A | ended 0 A", {"A down -1,0", "A up"}},
        {"a resting finger drags in place every frame",
         "began 0 A | | moved 0 A2 | | ended 0 A",
         {"A down -1,0", "A drag -1,0", "A drag -0.944444,0.0277778", "A drag -0.944444,0.0277778",
          "A up"}},
        {"the held object follows its finger over another",
         "began 0 A | moved 0 B | ended 0 B",
         {"A down -1,0", "A drag 1,0", "A up"}},
        {"two fingers in one frame: the first in the list wins",
         "began 0 A, began 1 B | ended 1 B | ended 0 A",
         {"A down -1,0", "A drag -1,0", "A up"}},
        {"a second finger is ignored while one holds",
         "began 0 A | began 1 B | ended 1 B | ended 0 A",
         {"A down -1,0", "A drag -1,0", "A drag -1,0", "A up"}},
        {"down on empty space, then sliding onto an object picks nothing",
         "began 0 Empty | moved 0 A | ended 0 A",
         {}},
        {"the closed gate stops a pick", "nogate, began 0 A | ended 0 A", {}},
        {"the closed gate lets a held drag and its release through",
         "began 0 A | nogate, moved 0 A2 | ended 0 A2",
         {"A down -1,0", "A drag -0.944444,0.0277778", "A up"}},
        {"after f_DoneTouch the finger reaches nobody, and a new pick works at once",
         "began 0 A | done, moved 0 A2 | ended 0 A2 | began 1 B | ended 1 B",
         {"A down -1,0", "B down 1,0", "B up"}},
        {"an untagged collider in front hides the object behind",
         "began 0 Pane | ended 0 Pane",
         {}},
        {"a cancelled holding finger ends like a lifted one, and picks work again",
         "began 0 A | cancelled 0 A | began 0 B | ended 0 B",
         {"A down -1,0", "A up", "B down 1,0", "B up"}},
        {"a cancelled other finger changes nothing",
         "began 0 A | began 1 B | cancelled 1 B | ended 0 A",
         {"A down -1,0", "A drag -1,0", "A drag -1,0", "A up"}},
        {"going to the background releases the held object",
         "began 0 A | pause | resume | began 0 B | ended 0 B",
         {"A down -1,0", "A up", "B down 1,0", "B up"}},
        {"a hold that never ends stays held",
         "began 0 A | moved 0 A2",
         {"A down -1,0", "A drag -0.944444,0.0277778"},
         true},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_calls.clear();
        // The cases share one engine and scene, so the hold is dropped and the gate reopened
        // before each; the "nogate" scripts leave the gate closed behind them.
        controller->f_DoneTouch();
        game::C_UI::mc_this->m_clik = true;
        Run(c.script);
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(controller->c_touch != nullptr, c.heldAfter);
        // The one case that ends with a hold uses finger 0; -1 means that no finger holds an
        // object.
        EXPECT_EQ(controller->m_fingerId, c.heldAfter ? 0 : -1);
    }
}

TEST_F(TouchDispatch, TaggedColliderWithoutTouchObjectIsRefusedAndLoggedOnce) {
    eng::LogCapture log;
    // Two refused taps on Bare must leave one log line, and the tap on A shows that the refusal
    // does not block later picks.
    Run("began 0 Bare | ended 0 Bare | began 0 Bare | ended 0 Bare | began 0 A | ended 0 A");
    EXPECT_EQ(log.Count("'Bare' is tagged 'Input' but has no C_Touch"), 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A down -1,0", "A up"}));
}

// The mouse path is called by hand here. The exact list has a single "down", so the engine steps
// in between add no calls of their own.
TEST_F(TouchDispatch, MouseStepsLeaveTheFingerAlone) {
    e->input().SetMouse(kPlaces.at("A"), true);
    // The step comes between setting the mouse and asking the controller, so that f_DownMouse
    // works on the new input state.
    e.Step();
    EXPECT_TRUE(controller->f_DownMouse());
    e->input().SetMouse(kPlaces.at("B"), true);
    e.Step();
    controller->f_DragMouse();
    controller->f_UpMouse();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A down -1,0", "A drag 1,0", "A up"}));
    EXPECT_EQ(controller->m_fingerId, -1);
}

TEST_F(TouchDispatch, ATouchObjectThatGoesIsForgotten) {
    Run("began 0 A");
    ASSERT_NE(controller->c_touch, nullptr);
    eng::GameObject* a = e->Find("A");
    // The lookup by the base type C_Touch finds the Probe. Removing it during the hold means that
    // the finger's later move and lift reach nobody, and the same finger can then pick B.
    a->RemoveComponent(a->GetComponent<game::C_Touch>());
    Run("moved 0 A2 | ended 0 A2 | began 0 B");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A down -1,0", "B down 1,0"}));
}

}  // namespace
