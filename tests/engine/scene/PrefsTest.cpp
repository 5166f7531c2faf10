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

TEST(Prefs, ParseRejectsAnythingButIntsAndStrings) {
    const char* bad[] = {"",
                         "nul",
                         "[1]",
                         "{\"a\": 1.5}",
                         "{\"a\": true}",
                         "{\"a\": null}",
                         "{\"a\": {}}",
                         "{\"a\": 2147483648}",
                         "{\"a\": 1",
                         "\"str\""};
    for (const char* text : bad) {
        std::map<std::string, eng::Prefs::Value, std::less<>> out;
        std::string error;
        EXPECT_FALSE(eng::Prefs::Parse(text, out, error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(out.empty());
    }
}

TEST(Prefs, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    TempDir dir;
    dir.Write("prefs.json", "{\"Coint\": 5, oops");
    eng::LogCapture log;
    eng::Prefs p(dir.path());
    EXPECT_FALSE(p.Load());
    EXPECT_EQ(p.size(), 0u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "kept as prefs.json.corrupt-"));
    int asides = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) {
            ++asides;
            EXPECT_EQ(Read(entry.path()), "{\"Coint\": 5, oops");
        }
    }
    EXPECT_EQ(asides, 1);
    // A second corrupt file does not overwrite the first one kept aside.
    p.SetInt("x", 1);
    p.Save();
    dir.Write("prefs.json", "garbage");
    eng::Prefs again(dir.path());
    again.Load();
    asides = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        asides += entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0;
    }
    EXPECT_EQ(asides, 2);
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

        std::map<std::string, eng::Prefs::Value, std::less<>> values;
        std::string error;
        ASSERT_TRUE(eng::Prefs::Parse(Read(dir / "prefs.json"), values, error)) << error;
        int onDisk = std::get<std::int32_t>(values["counter"]);
        EXPECT_GE(onDisk, lastSaved) << "round " << round;
        EXPECT_LE(onDisk, lastSaved + 1) << "round " << round;  // at most the one in flight
        EXPECT_EQ(std::get<std::string>(values["padding"]).substr(2000 + round * 500),
                  std::to_string(onDisk));
    }
}

}  // namespace
