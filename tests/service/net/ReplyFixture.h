#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Prefs.h"
#include "service/core/CrashReports.h"
#include "service/core/FakeReporter.h"
#include "service/core/dbLocal.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace net_testing {

// The reply models over the real local store in a temporary folder, with a
// clock we step and a reporter that keeps the reports.
class ReplyFixture : public ::testing::Test {
protected:
    ReplyFixture() {
        service::dbLocal::Create([this] { return now; });
        service::CrashReports::Set(&reports);
    }
    service::IdbLocal& store() { return *service::dbLocal::_this(); }

    // Every value a reply may write, as stored.
    struct Stored {
        int sessionPeriod = 0, dayMax = 0, shown24 = 0, nextShow = 0;
        std::string click, image, video;
        bool operator==(const Stored&) const = default;
    };
    Stored Snapshot() {
        const eng::Prefs& p = engine->prefs();
        return {p.GetInt("mk_sessionPeriod"),        p.GetInt("mk_rewardCountPerDayMax"),
                p.GetInt("mk_rewardCountShowing24"), p.GetInt("mk_rewardNextShowAvailable"),
                p.GetString("mk_domenUrlClick"),     p.GetString("mk_domenUrlImage"),
                p.GetString("mk_domenUrlVideo")};
    }
    // Stored values unlike every first-run default, so a change shows.
    void StoreKnownValues() {
        store()._sessionPeriod(45);
        store()._domenUrlClick("http://click.example/");
        store()._domenUrlImage("http://image.example/");
        store()._domenUrlVideo("http://video.example/");
        store().SetRewardData(7, 3, 1'700'000'100);
    }

    std::int64_t now = 1'700'000'000;
    testing_support::TempDir data;
    testing_support::TestEngine engine{{.assetsDir = {}, .dataDir = data.path()}};
    core_testing::FakeReporter reports;
    eng::LogCapture log;
};

}  // namespace net_testing
