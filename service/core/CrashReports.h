#pragma once

#include "service/core/ICrashReporter.h"

#include <string>

namespace service {

// Where the service components send their error reports. The request builder
// installs itself with Set when it is made (and Set(nullptr) when it goes).
// Until then a report is written to the log at error level, so none is lost
// silently. Main thread only.
class CrashReports {
public:
    static void Set(ICrashReporter* reporter);
    static ICrashReporter* Get() { return mi_reporter; }

    static void CrashError(const std::string& _className, const std::string& _methodName,
                           const std::string& _code, const std::string& _messageCodeError);
    static void CrashWarn(const std::string& _className, const std::string& _methodName,
                          const std::string& _code, const std::string& _messageCodeError);

private:
    static ICrashReporter* mi_reporter;
};

}  // namespace service
