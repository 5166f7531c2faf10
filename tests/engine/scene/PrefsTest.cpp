#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefs.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::TestEngine;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Prefs, ValuesSurviveASaveAndReload) {
    TempDir dir;
    {
        eng::Prefs p(dir.path());
        p.Load();
        p.SetInt("Coint", 120);
        p.SetInt("neg", -2147483647 - 1);
        p.SetString("mk_clientID", "abc \"quoted\" \xC3\xA9");
        EXPECT_TRUE(p.dirty());
        ASSERT_TRUE(p.Save());
        EXPECT_FALSE(p.dirty());
    }
    eng::Prefs q(dir.path());
    ASSERT_TRUE(q.Load());
    EXPECT_EQ(q.GetInt("Coint"), 120);
    EXPECT_EQ(q.GetInt("neg"), -2147483647 - 1);
    EXPECT_EQ(q.GetString("mk_clientID"), "abc \"quoted\" \xC3\xA9");
    // Wrong type and missing keys read as the default.
    EXPECT_EQ(q.GetInt("mk_clientID", 7), 7);
    EXPECT_EQ(q.GetString("Coint", "d"), "d");
    EXPECT_FALSE(q.HasKey("nothing"));
    q.DeleteKey("Coint");
    EXPECT_FALSE(q.HasKey("Coint"));
}

using Map = eng::Prefs::Map;

TEST(Prefs, ParseKeepsEveryEntryItCanRead) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    struct Case {
        std::string text;
        Map values;
        std::vector<std::string> badKeys;  // named in the problems, in order
        bool broken;                       // not a whole JSON object
    };
    const Case cases[] = {
        {R"({ "a" : -5 , "b":"\u00e9" })", {{"a", -5}, {"b", "\xC3\xA9"}}, {}, false},
        {"{}", {}, {}, false},
        {R"({"Car_1":1,"Coint":1e30})", {{"Car_1", 1}}, {"Coint"}, false},
        {R"({"f":1.5,"t":true,"n":null,"b":2})", {{"b", 2}}, {"f", "t", "n"}, false},
        {R"({"o":{"x":[1,{"y":"}]"}]},"a":[1,2],"b":"x"})", {{"b", "x"}}, {"o", "a"}, false},
        {R"({"big":2147483648,"huge":99999999999999999999999,"min":-2147483648})",
         {{"min", std::numeric_limits<std::int32_t>::min()}},
         {"big", "huge"},
         false},
        {"{\"u\":\"\xFF\",\"esc\":\"bad \\q\",\"ok\":\"fine\"}",
         {{"ok", "fine"}},
         {"u", "esc"},
         false},
        {"{\"\xFF\":1,\"b\":2}", {{"b", 2}}, {"at byte"}, false},
        {"{\"d\":" + deep + ",\"b\":2}", {{"b", 2}}, {"d"}, false},
        // A later bad duplicate does not leave the earlier value standing.
        {R"({"a":1,"a":true})", {}, {"a"}, false},
        // Entries before a break are kept.
        {R"({"a":1,"b":2)", {{"a", 1}, {"b", 2}}, {}, true},
        {R"({"a":1,"b":)", {{"a", 1}}, {}, true},
        {R"({"a":1} trailing)", {{"a", 1}}, {}, true},
        {R"({"a" 1})", {}, {}, true},
        {"", {}, {}, true},
        {"[1]", {}, {}, true},
        {"\"str\"", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        eng::Prefs::ParseResult r = eng::Prefs::Parse(c.text);
        EXPECT_EQ(r.values, c.values);
        EXPECT_EQ(!r.error.empty(), c.broken) << r.error;
        ASSERT_EQ(r.problems.size(), c.badKeys.size());
        for (size_t i = 0; i < c.badKeys.size(); ++i)
            EXPECT_NE(r.problems[i].find(c.badKeys[i]), std::string::npos) << r.problems[i];
    }
}

int CountAsides(const fs::path& dir) {
    int asides = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        asides += entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0;
    return asides;
}

TEST(Prefs, ADamagedFileKeepsItsReadableKeysAndIsKeptAside) {
    TempDir dir;
    const std::string damaged = R"({"Car_1":1,"Coint":1e30,"Name":"Ann"})";
    dir.Write("prefs.json", damaged);
    eng::LogCapture log;
    {
        TestEngine e({.dataDir = dir.path()});
        EXPECT_EQ(e->prefs().GetInt("Car_1"), 1);
        EXPECT_EQ(e->prefs().GetString("Name"), "Ann");
        EXPECT_EQ(e->prefs().GetInt("Coint", 7), 7);
        EXPECT_EQ(log.Count("'Coint'"), 1);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "kept as prefs.json.corrupt-"));
        // The repaired store is on disk after the first frame, even though
        // nothing was written.
        e.Step();
        eng::Prefs disk(dir.path());
        EXPECT_TRUE(disk.Load());
        EXPECT_EQ(disk.GetInt("Car_1"), 1);
        EXPECT_FALSE(disk.HasKey("Coint"));
    }
    ASSERT_EQ(CountAsides(dir.path()), 1);
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) {
            EXPECT_EQ(Read(entry.path()), damaged);
        }
    }
    // A second damaged file does not overwrite the first one kept aside.
    dir.Write("prefs.json", "garbage");
    eng::Prefs again(dir.path());
    EXPECT_FALSE(again.Load());
    EXPECT_EQ(again.size(), 0u);
    EXPECT_EQ(CountAsides(dir.path()), 2);
}

// A file that is there but cannot be read is not damaged: it is neither kept
// aside nor replaced, and the next start reads it again.
TEST(Prefs, AnUnreadableFileIsNeverSavedOver) {
    struct Case {
        const char* name;
        std::function<bool(const fs::path&)> make;  // false: cannot be set up here
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& f) { return fs::create_directory(f); }},
        {"a symlink loop",
         [](const fs::path& f) {
             fs::create_symlink(f.filename(), f);
             return true;
         }},
        {"no read permission",
         [](const fs::path& f) {
             std::ofstream(f) << R"({"Coint": 5})";
             fs::permissions(f, fs::perms::none);
             return ::geteuid() != 0;  // root reads it anyway
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "prefs.json";
        if (!c.make(file)) continue;
        eng::LogCapture log;
        {
            TestEngine e({.dataDir = dir.path()});
            EXPECT_TRUE(e->prefs().unreadable());
            e->prefs().SetInt("Coint", 9);  // play goes on in memory
            e.Steps(3);
            EXPECT_EQ(e->prefs().GetInt("Coint"), 9);
            e->SetPaused(true);
        }
        EXPECT_EQ(log.Count("cannot be read"), 1);
        EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
        EXPECT_EQ(CountAsides(dir.path()), 0);
        EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
        // Repaired by hand, the next start reads it.
        fs::remove_all(file);
        dir.Write("prefs.json", R"({"Coint": 5})");
        eng::Prefs next(dir.path());
        EXPECT_TRUE(next.Load());
        EXPECT_EQ(next.GetInt("Coint"), 5);
    }
}

// Failed saves are retried at growing intervals, logged once until one
// succeeds, and nothing written meanwhile is lost.
TEST(Prefs, FailingSavesBackOffAndKeepTheProgress) {
    struct Case {
        const char* name;
        std::function<bool(const TempDir&)> breakIt;  // false: cannot be set up here
        std::function<void(const TempDir&)> mend;
    };
    const auto link = [](const TempDir& d) {
        // A failed save removes its temporary file, and so the link.
        if (!fs::exists(fs::symlink_status(d / "data/prefs.json.tmp")))
            fs::create_symlink("/dev/full", d / "data/prefs.json.tmp");
    };
    const Case cases[] = {
        {"the temporary file is a folder",
         [](const TempDir& d) { return fs::create_directories(d / "data/prefs.json.tmp"); },
         [](const TempDir& d) { fs::remove(d / "data/prefs.json.tmp"); }},
        {"the data path is a file",
         [](const TempDir& d) {
             d.Write("data", "a file");
             return true;
         },
         [](const TempDir& d) { fs::remove(d / "data"); }},
        {"a full disk",
         [](const TempDir& d) {
             fs::create_directories(d / "data");
             return fs::exists("/dev/full");
         },
         [](const TempDir& d) { fs::remove(d / "data/prefs.json.tmp"); }},
        {"a read-only folder",
         [](const TempDir& d) {
             fs::create_directories(d / "data");
             fs::permissions(d / "data", fs::perms::owner_read | fs::perms::owner_exec);
             return ::geteuid() != 0;  // root writes anyway
         },
         [](const TempDir& d) { fs::permissions(d / "data", fs::perms::owner_all); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (!c.breakIt(dir)) continue;
        const bool fullDisk = std::string(c.name) == "a full disk";
        eng::LogCapture log;
        TestEngine e({.dataDir = dir / "data"});
        eng::Prefs& prefs = e->prefs();
        bool broken = true;
        auto steps = [&](int n) {
            for (int i = 0; i < n; ++i) {
                if (broken && fullDisk) link(dir);
                e.Step(0.1);
            }
        };
        prefs.SetInt("Coint", 1);
        steps(1);  // at 0 s the first save fails
        EXPECT_EQ(prefs.failedSaves(), 1);
        prefs.SetInt("Coint", 2);
        steps(9);  // up to 0.9 s: not yet due
        EXPECT_EQ(prefs.failedSaves(), 1);
        steps(2);  // at 1 s: retried, failed again
        EXPECT_EQ(prefs.failedSaves(), 2);
        steps(18);  // the next wait is 2 s: up to 2.9 s nothing
        EXPECT_EQ(prefs.failedSaves(), 2);
        steps(2);  // at 3 s
        EXPECT_EQ(prefs.failedSaves(), 3);
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
        EXPECT_TRUE(prefs.dirty());
        EXPECT_EQ(prefs.GetInt("Coint"), 2);

        c.mend(dir);
        broken = false;
        steps(38);  // the 4 s wait: up to 6.9 s nothing
        EXPECT_EQ(prefs.failedSaves(), 3);
        steps(1);  // at 7 s it goes through
        EXPECT_EQ(prefs.failedSaves(), 0);
        EXPECT_FALSE(prefs.dirty());
        EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "again after 3 failed attempts"));
        eng::Prefs disk(dir / "data");
        EXPECT_TRUE(disk.Load());
        EXPECT_EQ(disk.GetInt("Coint"), 2);
    }
}

TEST(Prefs, TheEngineSavesAtTheEndOfAFrameThatWrote) {
    TempDir dir;
    {
        TestEngine e({.dataDir = dir.path()});
        e.Step();
        EXPECT_FALSE(fs::exists(dir / "prefs.json"));  // nothing written yet
        e->prefs().SetInt("Coint", 3);
        e.Step();
        EXPECT_NE(Read(dir / "prefs.json").find("\"Coint\": 3"), std::string::npos);
        e->prefs().SetInt("Coint", 4);
        // No frame ran: the engine's shutdown still saves.
    }
    eng::Prefs p(dir.path());
    p.Load();
    EXPECT_EQ(p.GetInt("Coint"), 4);
}

// With a save spacing (headless runs), end-of-frame saves keep that much
// real time apart: a change inside the wait is saved at its end, and nothing
// is lost.
TEST(Prefs, EndOfFrameSavesKeepTheirSpacingInRealTime) {
    TempDir dir;
    eng::Prefs prefs(dir.path());
    constexpr double kSpacing = eng::Prefs::kHeadlessSaveSpacing;
    prefs.SetMinSaveSpacing(kSpacing);
    const auto onDisk = [&] {
        eng::Prefs disk(dir.path());
        disk.Load();
        return disk.GetInt("Coint", -1);
    };
    prefs.SetInt("Coint", 1);
    EXPECT_TRUE(prefs.SaveIfDue(0, 50));  // the first save goes at once
    EXPECT_EQ(onDisk(), 1);
    EXPECT_TRUE(prefs.SaveIfDue(1, 50.01));  // nothing to save
    prefs.SetInt("Coint", 2);
    const double justBefore = 50 + kSpacing - 1e-6;
    EXPECT_FALSE(prefs.SaveIfDue(2, justBefore));
    EXPECT_TRUE(prefs.dirty());
    EXPECT_EQ(onDisk(), 1);
    EXPECT_TRUE(prefs.SaveIfDue(3, 50 + kSpacing));
    EXPECT_EQ(onDisk(), 2);
    // Past the wait a change is saved in its own frame again.
    prefs.SetInt("Coint", 3);
    EXPECT_TRUE(prefs.SaveIfDue(4, 60));
    EXPECT_EQ(onDisk(), 3);
}

// A child process writes and saves a counter as fast as it can and tells the
// parent each value it has saved; the parent kills it at random moments.
// Whatever was reported saved must be on disk, and the file must always parse.
TEST(Prefs, KilledDuringSavesNothingCommittedIsLost) {
    TempDir dir;
    for (int round = 0; round < 8; ++round) {
        int pipefd[2];
        ASSERT_EQ(pipe(pipefd), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(pipefd[0]);
            eng::Log::SetStderr(false);
            eng::Prefs p(dir.path());
            p.Load();
            int start = p.GetInt("counter");
            std::string padding(2000 + round * 500, 'x');  // a file of several blocks
            for (int i = start + 1;; ++i) {
                p.SetInt("counter", i);
                p.SetString("padding", padding + std::to_string(i));
                if (!p.Save()) _exit(3);
                if (write(pipefd[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        close(pipefd[1]);
        int lastSaved = -1, value = 0, reports = 0;
        // Let it run a varying number of saves, then kill it mid-flight.
        int target = 20 + round * 37;
        while (reports < target && read(pipefd[0], &value, sizeof value) == sizeof value) {
            lastSaved = value;
            ++reports;
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        while (read(pipefd[0], &value, sizeof value) == sizeof value)
            lastSaved = value;
        close(pipefd[0]);

        eng::Prefs::ParseResult parsed = eng::Prefs::Parse(Read(dir / "prefs.json"));
        ASSERT_TRUE(parsed.clean()) << parsed.error;
        Map& values = parsed.values;
        int onDisk = std::get<std::int32_t>(values["counter"]);
        EXPECT_GE(onDisk, lastSaved) << "round " << round;
        EXPECT_LE(onDisk, lastSaved + 1) << "round " << round;  // at most the one in flight
        EXPECT_EQ(std::get<std::string>(values["padding"]).substr(2000 + round * 500),
                  std::to_string(onDisk));
    }
}

}  // namespace
