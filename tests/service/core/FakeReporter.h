/*
 * A crash reporter that stores reports in memory instead of sending them, so that a test can
 * install it and then compare what was reported.
 */
#pragma once

#include "service/core/ICrashReporter.h"

#include <array>
#include <string>
#include <vector>

namespace core_testing {

// Keeps every error report: class, method, code, message.
struct FakeReporter : service::ICrashReporter {
    using Report = std::array<std::string, 4>;
    void CrashError(const std::string& c, const std::string& m, const std::string& code,
                    const std::string& msg) override {
        errors.push_back({c, m, code, msg});
    }
    void CrashWarn(const std::string& c, const std::string& m, const std::string& code,
                   const std::string& msg) override {
        warnings.push_back({c, m, code, msg});
    }
    // Kept apart and in arrival order, so a test can require one error and no warnings.
    std::vector<Report> errors, warnings;
};

}  // namespace core_testing
