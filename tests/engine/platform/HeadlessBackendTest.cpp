/*
 * Runs whole engine frames through the headless backend and checks the pictures it saves. A frame
 * is PumpEvents, then the engine's step, then EndFrame, and the tests keep to that order. Pictures
 * are asked for either as frame and path pairs in the options or by a request made during a frame.
 * The backend works on an engine it does not own, so it lives in an inner scope that closes before
 * the engine goes and before the files are checked.
 */
#include "engine/platform/HeadlessBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TempDir;
using testing_support::TestEngine;

// Holds a sprite, text in several scripts and particles, so one picture covers several kinds of
// drawing. The particles are what makes one frame differ from the next.
constexpr const char* kScene = R"({"objects": [
  {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "fields": {"orthographicSize": 2}}]},
  {"name": "Box", "rotation": 20, "components": [{"type": "SpriteRenderer",
      "fields": {"sprite": "Builtin/RoundedRect", "drawMode": "Sliced", "size": [2, 1], "color": "#3366cc"}}]},
  {"name": "Label", "components": [{"type": "TextMesh",
      "fields": {"text": "Héllo Жж 中", "fontSize": 30, "characterSize": 0.05, "anchor": "MiddleCenter"}}]},
  {"name": "Fizz", "components": [{"type": "ParticleSystem",
      "fields": {"startSpeed": 2, "emission": {"rateOverTime": 30}}}]}]})";

std::string RunAndShoot(const std::string& file, int frames) {
    TestEngine e({{}, {}, 160, 120});
    e.WriteAsset("scenes/scenes.json", R"(["S"])");
    e.WriteAsset("scenes/S.json", kScene);
    eng::AppOptions opt;
    // Frames count from 0, so a run of 30 frames saves number 29, its last.
    opt.screenshots = {{frames - 1, file}};
    {
        eng::HeadlessBackend backend(*e, opt);
        e->LoadScene(0);
        for (int i = 0; i < frames; ++i) {
            backend.PumpEvents(*e);
            // The step length comes from the backend. Two runs can give the same picture only if
            // they get the same lengths.
            e->StepSeconds(backend.NextFrameSeconds());
            backend.EndFrame(*e);
        }
    }
    return eng::Resources::ReadFile(file).value_or("");
}

TEST(HeadlessBackend, ScreenshotsOfTheSameRunAreIdentical) {
    TempDir dir;
    std::string a = RunAndShoot((dir / "a.png").string(), 30);
    std::string b = RunAndShoot((dir / "b.png").string(), 30);
    // Two runs that saved nothing would also compare equal, so the size is checked first.
    ASSERT_GT(a.size(), 100u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, RunAndShoot((dir / "c.png").string(), 31));  // the particles moved on
}

TEST(HeadlessBackend, FollowsScreenSizeAndReportsMissedShots) {
    TempDir dir;
    TestEngine e({{}, {}, 64, 32});
    eng::AppOptions opt;
    // Only one frame is run: frame 0 gets its picture and frame 99 is never reached. The error
    // about it is looked for after the backend has gone.
    opt.screenshots = {{0, (dir / "first.png").string()}, {99, (dir / "never.png").string()}};
    eng::LogCapture log;
    {
        eng::HeadlessBackend backend(*e, opt);
        // The backend was made at 64 by 32. The picture must have the size the screen has when the
        // frame is drawn, 32 by 64.
        e->screen().SetSize(32, 64);  // turned to portrait
        backend.PumpEvents(*e);
        e.Step();
        backend.EndFrame(*e);
    }
    std::string error;
    auto shot = eng::Texture::LoadFile((dir / "first.png").string(), &error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width(), 32);
    EXPECT_EQ(shot->height(), 64);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "frame 99"));
}

// Asks for a picture from inside a frame, as the tour does.
struct ShotInFrame : eng::EngineSystem {
    eng::Engine& e;
    std::int64_t frame;
    std::string path;
    ShotInFrame(eng::Engine& engine, std::int64_t f, std::string p)
        : e(engine), frame(f), path(std::move(p)) {}
    // The request arrives after the frame has begun, so the choice whether to draw this frame
    // cannot be made before the step.
    void OnFrameBegin() override {
        if (e.clock().FrameCount() == frame) e.RequestScreenshot(path);
    }
};

// Only frames whose picture is saved are drawn, unless told to draw every
// frame or the first camera draws over the frame before.
TEST(HeadlessBackend, DrawsTheFramesItSaves) {
    struct Case {
        bool drawEveryFrame;
        bool firstCameraClears;
        // The 2 are frame 5 from the options and frame 12 from the request; the 20 are all the
        // frames of the loop.
        int drawn;
    } cases[] = {{false, true, 2}, {true, true, 20}, {false, false, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawEveryFrame << c.firstCameraClears);
        TempDir dir;
        TestEngine e({{}, {}, 64, 48});
        e.WriteAsset("scenes/scenes.json", R"(["S"])");
        e.WriteAsset("scenes/S.json", kScene);
        eng::AppOptions opt;
        opt.drawEveryFrame = c.drawEveryFrame;
        opt.screenshots = {{5, (dir / "queued.png").string()}};
        ShotInFrame asked(*e, 12, (dir / "asked.png").string());
        e->AddSystem(&asked);
        {
            eng::HeadlessBackend backend(*e, opt);
            e->LoadScene(0);
            // Without clearing, the picture of frame 5 is built on top of frames 0 to 4, so
            // leaving those out would change it.
            e->Find("Cam")->GetComponent<eng::Camera>()->clearColor = c.firstCameraClears;
            for (int i = 0; i < 20; ++i) {
                backend.PumpEvents(*e);
                e->StepSeconds(backend.NextFrameSeconds());
                backend.EndFrame(*e);
            }
            // The renderer is reached through the backend, so the count is read before the scope
            // closes.
            EXPECT_EQ(backend.renderer().framesDrawn(), c.drawn);
        }
        // The engine was given a pointer to this local, which is destroyed before the engine is,
        // so it has to be taken out first.
        e->RemoveSystem(&asked);
        EXPECT_TRUE(std::filesystem::exists(dir / "queued.png"));
        EXPECT_TRUE(std::filesystem::exists(dir / "asked.png"));
    }
}

}  // namespace
