/*
 * Turns the callbacks of the service layer into lines of text, such as "OnLoaded", and keeps them
 * in order of arrival, so that a test can compare a whole sequence at once. Every callback goes
 * through Add, which compares the current thread with the one noted at construction. A recorder
 * must therefore be made on the thread that runs the engine's frames.
 */
#pragma once

#include "service/ads/IOnClientAdUnit.h"
#include "service/core/IOnCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// Remembers what the service layer hands on, and checks that it is handed on
// on the thread that made the recorder (the main thread).
class RecordingCenter : public service::IOnCenter {
public:
    void OnChangeOrientation(int o) override {
        Add("OnChangeOrientation(" + std::to_string(o) + ")");
    }
    void OnGetClientID(int type, const std::string& id, const std::string& os,
                       const std::string& bundle) override {
        Add("OnGetClientID(" + std::to_string(type) + "," + id + "," + os + "," + bundle + ")");
    }
    void OnGetInstallRefferer(const std::string& r) override {
        Add("OnGetInstallRefferer(" + r + ")");
    }
    void OnCheckPermissionCamera(int r) override {
        Add("OnCheckPermissionCamera(" + std::to_string(r) + ")");
    }
    void OnCrashReport(const std::string& d, const std::string& m) override {
        Add("OnCrashReport(" + d + "," + m + ")");
    }

    std::vector<std::string> calls;
    std::thread::id mainThread = std::this_thread::get_id();

private:
    void Add(std::string call) {
        // EXPECT rather than ASSERT: a call on the wrong thread fails the test but is still
        // recorded, so the sequence stays complete.
        EXPECT_EQ(std::this_thread::get_id(), mainThread) << call << " off the main thread";
        calls.push_back(std::move(call));
    }
};

class RecordingAdUnit : public service::IOnClientAdUnit {
public:
    void OnLoaded() override { Add("OnLoaded"); }
    void OnFailedToLoad(int code, const std::string& message) override {
        Add("OnFailedToLoad(" + std::to_string(code) + ")");
        lastMessage = message;
    }
    void OnShowing() override { Add("OnShowing"); }
    void OnClicked() override { Add("OnClicked"); }
    void OnClosed() override { Add("OnClosed"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnRewarded() override { Add("OnRewarded"); }

    // Leaves the list empty, so the next comparison sees only what came after this one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    // Kept apart because the recorded line holds the code alone; TakeCalls does not clear it.
    std::string lastMessage;
    std::thread::id mainThread = std::this_thread::get_id();

private:
    void Add(std::string call) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread) << call << " off the main thread";
        calls.push_back(std::move(call));
    }
};

}  // namespace testing_support
