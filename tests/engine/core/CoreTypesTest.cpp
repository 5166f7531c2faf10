/*
 * Checks the engine's basic types and helpers: curves, transforms, touch input, the command line,
 * random numbers, the log and platform functions. The transform tests build objects in a
 * TestEngine; the others call the type or function directly. Many tests walk a table of cases and
 * put the case's name or input in the failure message, so a new case is mostly a new row. Secrets
 * and redactors belong to Log itself and not to a capture, so the tests that add them must also
 * clear them.
 */
#include "engine/core/Curve.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Platform.h"
#include "engine/text/Utf8.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

namespace {

using testing_support::TestEngine;

TEST(Curve, PassesThroughItsKeysAndClampsOutside) {
    struct Case {
        std::vector<eng::CurveKey> keys;
    };
    const Case cases[] = {
        {{{0, 0}, {1, 1}}},
        {{{0, 0}, {0.8f, 1.1f}, {1, 1}}},  // pop-in
        {{{0, 1}, {0.5f, 0.9f}, {1, 1}}},  // press
        {{{0, 0}, {0.5f, 0.15f}, {1, 0}}},
        {{{0, 5}, {0.3f, 2}, {0.6f, -1}, {1, 3}}},
    };
    for (const Case& c : cases) {
        eng::Curve curve(c.keys);
        for (const auto& k : c.keys)
            EXPECT_FLOAT_EQ(curve.Evaluate(k.time), k.value);
        // Before the first key and after the last the curve holds that key's value; it does not
        // extend the slope.
        EXPECT_FLOAT_EQ(curve.Evaluate(-3), c.keys.front().value);
        EXPECT_FLOAT_EQ(curve.Evaluate(1.05f), c.keys.back().value);
        EXPECT_FLOAT_EQ(curve.Evaluate(100), c.keys.back().value);
        // Automatic tangents never overshoot the keys' range.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& k : c.keys)
            lo = std::min(lo, k.value), hi = std::max(hi, k.value);
        // Samples between the keys as well, where a smooth curve could pass its extremes: the
        // pop-in case may reach 1.1 at its key of 0.8 but not rise above it. The 1e-5 leaves room
        // for float rounding.
        for (int i = 0; i <= 100; ++i) {
            float v = curve.Evaluate(i / 100.0f);
            EXPECT_GE(v, lo - 1e-5f);
            EXPECT_LE(v, hi + 1e-5f);
        }
    }
    // A curve without keys gives 0 instead of failing. The line from 2 to 4 gives 2 + 0.25 × 2 =
    // 2.5 at a quarter.
    EXPECT_FLOAT_EQ(eng::Curve().Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(eng::Curve::Linear(2, 4).Evaluate(0.25f), 2.5f);
}

TEST(Transform, ParentingKeepsOrMovesTheWorldPose) {
    TestEngine e;
    auto* parent = e->CreateObject("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerZ(90);
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = e->CreateObject("child");
    child->transform().SetLocalPosition({1, 0, 0});

    // With true the world pose is kept and the local one recomputed: the child stays at (1, 0)
    // with scale 1 although its new parent is moved, turned by 90° and doubled.
    child->transform().SetParent(&parent->transform(), true);
    eng::Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
    EXPECT_NEAR(child->transform().lossyScale().x, 1, 1e-5);

    // Detaching with the pose kept leaves the child at world (1, 0), which without a parent is
    // also its local position. The next call then keeps that local value and lets the world pose
    // change.
    child->transform().SetParent(nullptr, true);
    child->transform().SetParent(&parent->transform(), false);
    p = child->transform().position();  // local (1, 0) under the parent: rotated and scaled
    // Local (1, 0) is scaled to (2, 0), turned by 90° to (0, 2) and moved by the parent's 10 to
    // (10, 2). InverseTransformPoint undoes the three steps.
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    eng::Vec3 back = parent->transform().InverseTransformPoint(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
    EXPECT_EQ(e->Find("parent/child"), child);
    EXPECT_EQ(parent->Find("child"), child);

    // A cycle is refused.
    eng::LogCapture log;
    // The child hangs under this parent, so accepting the call would close a ring and a walk up
    // the parents would never end. The parent stays a root and the error is logged.
    parent->transform().SetParent(&child->transform());
    EXPECT_EQ(parent->transform().parent(), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "own descendant"));
}

TEST(Transform, ReparentingUnderAHiddenParentHidesAndStops) {
    TestEngine e;
    auto* hidden = e->CreateObject("hidden");
    hidden->SetActive(false);
    auto* child = e->CreateObject("child");
    EXPECT_TRUE(child->activeInHierarchy());
    // The child's own switch stays on; it is inactive in the hierarchy because an object above it
    // is off. Showing the parent is thus enough to need no change on the child.
    child->transform().SetParent(&hidden->transform());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

// World values are kept between reads: every change above a transform, of
// any kind, must show in its next read, exactly as composed afresh.
TEST(Transform, KeptWorldValuesFollowEveryChangeAbove) {
    TestEngine e;
    auto* root = e->CreateObject("Root");
    auto* mid = e->CreateObject("Mid", &root->transform());
    auto* leaf = e->CreateObject("Leaf", &mid->transform());
    auto* other = e->CreateObject("Other");
    other->transform().SetLocalPosition({5, -1, 0});
    leaf->transform().SetLocalPosition({1, 2, 0});
    mid->transform().SetLocalScale({2, 2, 1});
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // Applied in order to one scene, each on what the last one left: turning Other reaches the
    // leaf only because the leaf was moved under it just before. Reordering the rows changes what
    // they test.
    const Change changes[] = {
        {"root moved",
         [&] {
             root->transform().SetLocalPosition({3, 0, 1});
         }},
        {"root turned", [&] { root->transform().SetLocalEulerZ(30); }},
        {"mid scaled",
         [&] {
             mid->transform().SetLocalScale({0.5f, 3, 1});
         }},
        {"mid placed in the world",
         [&] {
             mid->transform().SetPosition({-2, 4, 0});
         }},
        {"mid turned in the world",
         [&] { mid->transform().SetRotation(eng::Quat::FromEulerZ(-75)); }},
        {"leaf moved to another parent",
         [&] { leaf->transform().SetParent(&other->transform(), false); }},
        {"the new parent turned", [&] { other->transform().SetLocalEulerZ(90); }},
        {"leaf back, keeping its pose",
         [&] { leaf->transform().SetParent(&mid->transform(), true); }},
        {"leaf made a root", [&] { leaf->transform().SetParent(nullptr, false); }},
    };
    const auto fresh = [](const eng::Transform& t) {
        // Composed through the public operations that keep nothing.
        const eng::Transform* p = t.parent();
        eng::Vec3 pos = p ? p->TransformPoint(t.localPosition()) : t.localPosition();
        std::vector<const eng::Transform*> chain;  // the root first
        for (const eng::Transform* at = &t; at; at = at->parent())
            chain.insert(chain.begin(), at);
        // Multiplied from the root down. Float products depend on their order, and the checks
        // below compare for equality without a tolerance.
        eng::Quat rot = chain[0]->localRotation();
        eng::Vec3 scale = chain[0]->localScale();
        for (size_t i = 1; i < chain.size(); ++i) {
            rot = rot * chain[i]->localRotation();
            scale = scale.Scaled(chain[i]->localScale());
        }
        return std::tuple{pos, rot, scale};
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // The reads before the change make the transform store its world values. Without them the
        // later reads would compute afresh, and a value that was not marked stale could not show.
        const eng::Transform& t = leaf->transform();
        (void)t.position(), (void)t.rotation(), (void)t.lossyScale();  // kept now
        c.apply();
        auto [pos, rot, scale] = fresh(t);
        EXPECT_EQ(t.position(), pos);
        EXPECT_TRUE(t.rotation() == rot);
        EXPECT_EQ(t.lossyScale(), scale);
    }
}

TEST(InputScript, ParsesAndRejectsLinesByNumber) {
    // A line holds frame, finger, phase, x and y. Blank lines, comments on their own or after an
    // event, and a carriage return at the end are accepted, so these six lines give four events.
    auto ok = eng::ParseInputScript(
        "# taps\n\n10 0 began 100 200\n11 0 moved 101.5 200 # drag\n12 0 ended 101.5 200\n"
        "12 1 cancelled 5 5\r\n");
    ASSERT_TRUE(ok.ok) << ok.error;
    ASSERT_EQ(ok.events.size(), 4u);
    EXPECT_EQ(ok.events[1].touch.position.x, 101.5f);
    EXPECT_EQ(ok.events[3].touch.phase, eng::TouchPhase::Canceled);
    // A recorded line parses back to the same event, to the last bit.
    for (float x : {101.5f, 0.125f, 1.0f / 3.0f, 1e-7f, -2.5e30f}) {
        eng::TouchEvent e = ok.events[1];
        e.touch.position.x = x;
        // A float can need nine significant digits to survive the way through text; a third would
        // come back changed from a shorter format.
        auto again = eng::ParseInputScript(eng::FormatTouchEvent(e));
        ASSERT_TRUE(again.ok) << eng::FormatTouchEvent(e);
        EXPECT_EQ(again.events[0], e) << eng::FormatTouchEvent(e);
    }

    struct Bad {
        const char* text;
        int line;
    };
    const Bad bad[] = {{"1 0 began 1", 1},         {"# ok\nx 0 began 1 1", 2},
                       {"1 0 tapped 1 1", 1},      {"1 -1 began 1 1", 1},
                       {"-1 0 began 1 1", 1},      {"1 0 began 1 nan", 1},
                       {"1 0 began 1 1 extra", 1}, {"1 0 began 1,5 1", 1}};
    for (const Bad& b : bad) {
        auto r = eng::ParseInputScript(b.text);
        EXPECT_FALSE(r.ok) << b.text;
        EXPECT_EQ(r.errorLine, b.line) << b.text;
        EXPECT_NE(r.error.find("line " + std::to_string(b.line)), std::string::npos);
        EXPECT_TRUE(r.events.empty());
    }
}

TEST(Input, ARestingFingerReportsStationaryAndCancelEndsIt) {
    eng::Input in;
    // The script has events for frames 0 and 3 only. The finger stays down in between, so frames
    // 1, 2 and 4 report it as Stationary at its last position.
    in.SetScript(
        {{0, {0, eng::TouchPhase::Began, {5, 5}}}, {3, {0, eng::TouchPhase::Moved, {6, 5}}}});
    std::vector<eng::TouchPhase> phases;
    for (int f = 0; f < 5; ++f) {
        in.BeginFrame(f);
        ASSERT_EQ(in.touchCount(), 1);
        phases.push_back(in.touches()[0].phase);
    }
    EXPECT_EQ(phases,
              (std::vector<eng::TouchPhase>{eng::TouchPhase::Began, eng::TouchPhase::Stationary,
                                            eng::TouchPhase::Stationary, eng::TouchPhase::Moved,
                                            eng::TouchPhase::Stationary}));
    EXPECT_EQ(in.touches()[0].position, (eng::Vec2{6, 5}));
    // The cancel shows in the next frame as one Canceled touch, so code that follows the finger
    // sees it end. It is gone in the frame after.
    in.CancelAll();
    in.BeginFrame(5);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, eng::TouchPhase::Canceled);
    in.BeginFrame(6);
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(CommandLine, Options) {
    auto r = eng::ParseCommandLine({"--headless", "--frames", "120", "--dt", "0.02", "--screen",
                                    "720x1280", "--data-dir", "D", "--screenshot", "59:out.png",
                                    "--screenshot", "60:b.png", "--seed", "9", "--server",
                                    "http://127.0.0.1:8080", "--autoplay", "--draw-every-frame"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_DOUBLE_EQ(r.options.dt, 0.02);
    EXPECT_EQ(r.options.screen, std::make_pair(720, 1280));
    // A repeated --screenshot adds a request and does not replace the one before; each is a frame
    // and a file name, split at the colon.
    EXPECT_EQ(r.options.screenshots.size(), 2u);
    EXPECT_EQ(r.options.screenshots[0], (eng::ScreenshotRequest{59, "out.png"}));
    EXPECT_EQ(r.options.seed, 9u);
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_TRUE(r.options.drawEveryFrame);
    EXPECT_FALSE(eng::ParseCommandLine({"--headless"}).options.drawEveryFrame);
    // A tour needs the game to play itself, so this option turns autoplay on without --autoplay
    // being given.
    auto tour = eng::ParseCommandLine({"--tour", "out/shots"});
    ASSERT_TRUE(tour.ok);
    EXPECT_TRUE(tour.options.autoplay);
    EXPECT_EQ(tour.options.tourDir, "out/shots");
    EXPECT_EQ(eng::ParseCommandLine({"--scene", "ServiceTest"}).options.scene, "ServiceTest");

    // Each of these fails the whole parse: a value left out, a number out of range or not a
    // number, a size or screenshot with a part missing ("5:" has no file name), an ftp server, an
    // unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},           {"--scene"},
        {"--frames", "-1"},     {"--dt", "0"},
        {"--dt", "abc"},        {"--screen", "100"},
        {"--screen", "0x100"},  {"--screenshot", "x"},
        {"--screenshot", "5:"}, {"--server", "ftp://x"},
        {"--seed", "-3"},       {"--bogus"}};
    for (const auto& args : bad)
        EXPECT_FALSE(eng::ParseCommandLine(args).ok) << args[0];
}

TEST(Random, RangesAndSeeds) {
    eng::Random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int v = a.Range(1, 5);
        EXPECT_EQ(v, b.Range(1, 5));
        EXPECT_GE(v, 1);
        EXPECT_LT(v, 5);
        seen.insert(v);
        float f = a.Value();
        // The result is dropped, but the draw is needed: b must advance as often as a, or the two
        // sequences part and the next Range comparison fails.
        b.Value();
        EXPECT_GE(f, 0);
        EXPECT_LE(f, 1);
    }
    // The upper bound is left out, so Range(1, 5) gives 1 to 4, and a thousand draws must meet the
    // four of them.
    EXPECT_EQ(seen.size(), 4u);
    // An empty or reversed range gives its first bound back instead of failing.
    EXPECT_EQ(a.Range(3, 3), 3);
    EXPECT_EQ(a.Range(3, 1), 3);
}

TEST(Log, SecretsAndRedactorsNeverReachASink) {
    eng::LogCapture log;
    eng::Log::AddSecret("s3cr3t");
    eng::Log::AddRedactor([](std::string line) {
        auto at = line.find("token=");
        // The 6 is the length of "token=", which stays in the line while the value after it is
        // replaced.
        if (at != std::string::npos) line = line.substr(0, at + 6) + "***";
        return line;
    });
    // The secret is replaced at both places, and the line break becomes a space, so that one call
    // stays one line.
    eng::Log::Error("id s3cr3t and s3cr3t\nnext");
    eng::Log::Info("GET http://x/api?id=1&token=abc");
    // Cleared ahead of the checks: a failing ASSERT leaves the test at once, and the rules would
    // then act on the tests after it.
    eng::Log::ClearRedaction();
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "id *** and *** next");
    EXPECT_EQ(lines[1].text, "GET http://x/api?id=1&token=***");
}

TEST(Log, ALongLineIsCutAfterRedactionOnACharacterBoundary) {
    eng::LogCapture log;
    const size_t max = eng::Log::kMaxLineBytes;
    // Redaction has to come before the cut. Cut first, the line could end in a piece such as
    // "s3c", which no longer matches the secret and would be written out.
    eng::Log::AddSecret("s3cr3t");
    // The secret straddles the cut: none of it may show.
    eng::Log::Error(std::string(max - 12, 'a') + "s3cr3t" + std::string(1 << 20, 'b'));
    // A two-byte character at the cut is not split.
    std::string accents(max - 10, 'a');
    // 200 bytes of two-byte characters take the line past the limit. A cut between C3 and A9 would
    // leave half a character and make the text invalid UTF-8.
    for (int i = 0; i < 100; ++i)
        accents += "\xC3\xA9";
    eng::Log::Error(accents);
    eng::Log::ClearRedaction();
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines)
        EXPECT_LE(line.text.size(), max);
    EXPECT_EQ(lines[0].text.find("s3c"), std::string::npos);
    EXPECT_NE(lines[0].text.find("***"), std::string::npos);
    EXPECT_TRUE(eng::Utf8::IsValid(lines[1].text));
    EXPECT_NE(lines[1].text.find("(cut)"), std::string::npos);
}

TEST(Platform, OnlyWebAndStoreUrlsAreOpened) {
    EXPECT_TRUE(eng::IsOpenableUrl("https://example.org/a?b=c"));
    EXPECT_TRUE(eng::IsOpenableUrl("market://details?id=x"));
    EXPECT_FALSE(eng::IsOpenableUrl("file:///etc/passwd"));
    EXPECT_FALSE(eng::IsOpenableUrl("javascript:alert(1)"));
    // A line break inside the address or a dash in front of it rules it out, even with https in
    // it.
    EXPECT_FALSE(eng::IsOpenableUrl("https://x\n--flag"));
    EXPECT_FALSE(eng::IsOpenableUrl("-https://x"));
    EXPECT_EQ(eng::LanguageFromLocale("ru_RU.UTF-8"), eng::SystemLanguage::Russian);
    // The language code alone does not settle Chinese: the country picks the script, Traditional
    // for TW and Simplified for CN.
    EXPECT_EQ(eng::LanguageFromLocale("zh_TW"), eng::SystemLanguage::ChineseTraditional);
    EXPECT_EQ(eng::LanguageFromLocale("zh_CN.UTF-8"), eng::SystemLanguage::ChineseSimplified);
    EXPECT_EQ(eng::LanguageFromLocale("is_IS"), eng::SystemLanguage::Icelandic);
    // "C" is the POSIX default locale and counts as English, while a code that is not known gives
    // Unknown.
    EXPECT_EQ(eng::LanguageFromLocale("C"), eng::SystemLanguage::English);
    EXPECT_EQ(eng::LanguageFromLocale("xx"), eng::SystemLanguage::Unknown);
}

// The maker sent to servers is the firmware's vendor or a generic "PC", never
// the host name (which people set to their own or their child's name).
TEST(Platform, TheDesktopMakerIsTheVendorOrPc) {
    // Surrounding blanks and the line break go, an empty vendor or a board's placeholder text
    // becomes "PC", the control byte and the accented letter after "Acme" do not come through, and
    // 200 characters are cut to 64.
    const std::pair<std::string, std::string> cases[] = {
        {"LENOVO\n", "LENOVO"},
        {"  Dell Inc.  ", "Dell Inc."},
        {"", "PC"},
        {"To be filled by O.E.M.", "PC"},
        {"System manufacturer\n", "PC"},
        {"Default string", "PC"},
        {"Acme\x01\xC3\xA9", "Acme"},
        {std::string(200, 'V'), std::string(64, 'V')},
    };
    for (const auto& [vendor, maker] : cases)
        EXPECT_EQ(eng::DesktopMakerFromVendor(vendor), maker) << vendor;
}

}  // namespace
