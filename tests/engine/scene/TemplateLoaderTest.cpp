/*
 * Builds game objects from JSON templates written into a test asset folder and checks the
 * resulting components and the log. Widget declares one field for each kind of value under test,
 * and the Loader fixture registers it so that templates can name it. One test follows good data
 * through nesting, overrides and references, and two feed in bad fields and broken files and look
 * for the logged message. The last test checks which relative paths the resource folder accepts.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/picking/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestEngine;

// The gap between the values shows that JSON 7 is read as the enum's value, not as a position in
// its list.
enum class Kind { Small = 0, Big = 7 };

// An element of Widget::slots with its own field list. Its defaults, -1 and the zero vector, are
// what an element shows for a key its JSON leaves out.
struct Slot {
    int id = -1;
    eng::Vec2 at;
    static void Fields(eng::FieldSet<Slot>& f) { f.Add("id", &Slot::id).Add("at", &Slot::at); }
};

// The target component of the templates here. Its initial values matter:
// BadDataIsLoggedNamedAndSkipped takes count 0 and a null target as proof that a rejected value
// was not written.
class Widget : public eng::Behaviour {
public:
    int count = 0;
    float speed = 1;
    bool on = false;
    std::string label;
    Kind kind = Kind::Small;
    eng::Vec3 offset;
    eng::Quat turn;
    eng::Color tint;
    eng::Curve curve;
    eng::Transform* target = nullptr;
    eng::BoxCollider* box = nullptr;
    Widget* peer = nullptr;
    std::vector<eng::GameObject*> items;
    std::vector<Slot> slots;
    // The strings are the JSON keys under "fields", and they also appear in the logged messages,
    // as in "Widget.count". Renaming one breaks the templates and expected texts below.
    static void Fields(eng::FieldSet<Widget>& f) {
        f.Add("count", &Widget::count)
            .Add("speed", &Widget::speed)
            .Add("on", &Widget::on)
            .Add("label", &Widget::label)
            .Add("kind", &Widget::kind)
            .Add("offset", &Widget::offset)
            .Add("turn", &Widget::turn)
            .Add("tint", &Widget::tint)
            .Add("curve", &Widget::curve)
            .Add("target", &Widget::target)
            .Add("box", &Widget::box)
            .Add("peer", &Widget::peer)
            .Add("items", &Widget::items)
            .Add("slots", &Widget::slots);
    }
};

// Registration happens in the constructor, before a test body can instantiate a template that
// names "Widget".
struct Loader : ::testing::Test {
    TestEngine e;
    Loader() { e->registry().Register<Widget>("Widget"); }
};

TEST_F(Loader, TemplateFieldsReferencesAndNestedTemplates) {
    // "@:BoxCollider" has no object name before the colon, so it points at a component on the
    // Widget's own object.
    e.WriteAsset("resources/Parts/Wheel.json", R"({"name": "Wheel", "tag": "Input",
        "components": [{"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 1]}},
                       {"type": "Widget", "fields": {"box": "@:BoxCollider", "label": "wheel"}}]})");
    // Front is the Wheel template under a new name and position, and "set" changes one field of
    // its Widget. The root's scale of 2 and its position (10, 0, 0) put Body, at local (1, 2), at
    // world (10 + 2, 0 + 4).
    e.WriteAsset("resources/Cars/Car.json", R"({"name": "Car", "scale": 2, "children": [
        {"name": "Body", "position": [1, 2], "rotation": 90},
        {"template": "Parts/Wheel", "name": "Front", "position": [0.5, -0.5],
         "set": {":Widget": {"count": 9}}},
        {"name": "Brain", "components": [{"type": "Widget", "fields": {
            "count": 3, "speed": 2.5, "on": true, "label": "hi", "kind": 7,
            "offset": [1, 2], "turn": [0, 0, 1, 1], "tint": "#ff000080",
            "curve": [[0, 0], [1, 2]], "target": "@Body", "peer": "@Front:Widget",
            "items": ["@Body", "@Front", null],
            "slots": [{"id": 4, "at": [1, 1]}, {"id": 5}]}}]}]})");
    eng::GameObject* car = e->Instantiate("Cars/Car", {10, 0, 0});
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().position(), (eng::Vec3{10, 0, 0}));
    auto* w = car->Find("Brain")->GetComponent<Widget>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->count, 3);
    EXPECT_FLOAT_EQ(w->speed, 2.5f);
    EXPECT_TRUE(w->on);
    EXPECT_EQ(w->label, "hi");
    EXPECT_EQ(w->kind, Kind::Big);
    // Two numbers are enough for a Vec3; z stays 0.
    EXPECT_EQ(w->offset, (eng::Vec3{1, 2, 0}));
    // With z and w equal, the half angle is 45 degrees, so the turn is 90 degrees about z.
    EXPECT_NEAR(w->turn.EulerZ(), 90, 1e-3);
    // The last hex pair, 80, is the alpha: 128 of 255.
    EXPECT_NEAR(w->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(w->curve.Evaluate(1), 2);
    EXPECT_EQ(w->target, &car->Find("Body")->transform());
    EXPECT_EQ(w->peer, car->Find("Front")->GetComponent<Widget>());
    EXPECT_EQ(w->peer->count, 9);  // changed by "set"
    // The reference inside Wheel resolves to the collider on Front, although the object no longer
    // carries the template's own name.
    EXPECT_EQ(w->peer->box, car->Find("Front")->GetComponent<eng::BoxCollider>());
    ASSERT_EQ(w->items.size(), 3u);
    EXPECT_EQ(w->items[1], car->Find("Front"));
    // A null in the list keeps its place, so the later indexes do not shift.
    EXPECT_EQ(w->items[2], nullptr);
    ASSERT_EQ(w->slots.size(), 2u);
    EXPECT_EQ(w->slots[0].id, 4);
    // The second slot gives just an id, so its position keeps the default.
    EXPECT_EQ(w->slots[1].at, (eng::Vec2{0, 0}));
    // Local pose under the scaled root.
    EXPECT_EQ(car->Find("Body")->transform().position(), (eng::Vec3{12, 4, 0}));
}

// Puts one bad field at a time into an otherwise good template. The object and its Widget must
// still be created, and the message must contain the expected text.
TEST_F(Loader, BadDataIsLoggedNamedAndSkipped) {
    struct Case {
        const char* what;
        const char* fields;
        const char* logged;
    };
    const Case cases[] = {
        {"wrong type", R"({"count": "three"})", "Brain: Widget.count: expected an integer"},
        {"out of range", R"({"count": 5000000000})", "Widget.count: integer out of range"},
        {"bad vector", R"({"offset": [1]})", "Widget.offset: expected an array of 2 to 3 numbers"},
        {"bad colour", R"({"tint": "#12"})", "Widget.tint: expected"},
        {"bad curve key", R"({"curve": [[0]]})", "Widget.curve: key 0"},
        {"dangling object", R"({"target": "@Nowhere"})",
         "dangling reference '@Nowhere' (no such object)"},
        {"wrong component", R"({"peer": "@Body"})",
         "dangling reference '@Body' (no matching component)"},
        {"not a reference", R"({"target": "Body"})", "expected a reference"},
        {"bad element keeps its slot", R"({"items": ["@Body", 3]})", "Widget.items: element 1"},
        {"unknown field", R"({"cuont": 3})", "Widget.cuont: unknown field"},
    };
    for (const Case& c : cases) {
        std::string tpl = std::string(R"({"name": "Car", "children": [{"name": "Body"},
            {"name": "Brain", "components": [{"type": "Widget", "fields": )") +
                          c.fields + "}]}]}";
        // The loop variable is a reference into the array, so the subtraction gives the case's
        // index: the first case is written to Bad/0.json. Copying the case in the loop would break
        // this.
        std::string path = std::string("Bad/") + std::to_string(&c - cases);
        e.WriteAsset("resources/" + path + ".json", tpl);
        // A new capture for each case keeps an earlier case's message from satisfying this one.
        eng::LogCapture log;
        eng::GameObject* car = e->Instantiate(path);
        ASSERT_NE(car, nullptr) << c.what;
        EXPECT_TRUE(log.Contains(c.logged))
            << c.what << ": got " << (log.Lines().empty() ? "" : log.Lines()[0].text);
        auto* w = car->Find("Brain")->GetComponent<Widget>();
        ASSERT_NE(w, nullptr) << c.what;
        EXPECT_EQ(w->count, 0) << c.what;  // defaults kept
        EXPECT_EQ(w->target, nullptr) << c.what;
    }
}

// Covers damage to the template as a whole rather than to one field. The result of Instantiate is
// not checked, just that an error with the expected text is logged.
TEST_F(Loader, BrokenFilesNeverCrash) {
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
        const char* logged;
    };
    // Order matters here: the paths come from the index, and two cases spell theirs out. The
    // missing template must stay at 0, and the template that includes itself must stay at 6, or
    // "Broken/6" would name another file.
    const Case cases[] = {
        {"missing template", nullptr, "no template 'Broken/0'"},
        {"malformed JSON", "{\"name\": ", "malformed JSON"},
        {"not an object", "[1, 2]", "must be a JSON object"},
        {"unknown component", R"({"components": [{"type": "Nope"}]})", "unknown component type"},
        {"component without type", R"({"components": [{"fields": {}}]})", "needs a \"type\""},
        {"children not a list", R"({"children": 3})", "\"children\" must be an array"},
        {"self-including template", R"({"children": [{"template": "Broken/6"}]})",
         "nested too deeply"},
        {"bad nested template path", R"({"children": [{"template": "../../etc/passwd"}]})",
         "no template"},
    };
    for (const Case& c : cases) {
        std::string path = "Broken/" + std::to_string(&c - cases);
        if (c.text) e.WriteAsset("resources/" + path + ".json", c.text);
        eng::LogCapture log;
        e->Instantiate(path);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.logged)) << c.what;
    }
}

TEST(Resources, PathsStayInsideTheResourcesFolder) {
    // Refused are empty and absolute paths, empty segments, backslashes, drive letters, and "." or
    // ".." segments, even where the result would stay inside the folder, as with "./a".
    const char* bad[] = {"",     "/etc/passwd", "../x", "a/../../x", "a//b",
                         "a\\b", "C:x",         "./a",  "a/."};
    for (const char* p : bad)
        EXPECT_FALSE(eng::Resources::IsSafeRelativePath(p)) << p;
    // A dot within a longer name is fine; it is refused as a whole segment.
    const char* good[] = {"Sound/BG/Start", "Zelo/ZeloCenter", "a", "a.b/c_d-e"};
    for (const char* p : good)
        EXPECT_TRUE(eng::Resources::IsSafeRelativePath(p)) << p;
}

}  // namespace
