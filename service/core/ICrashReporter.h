#pragma once

#include <string>

namespace service {

// Error reports to the maker's server. The request builder implements it; the
// service components reach it through CrashReports, so that they need not
// know the network layer.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void CrashError(const std::string& _className, const std::string& _methodName,
                            const std::string& _code, const std::string& _messageCodeError) = 0;
    virtual void CrashWarn(const std::string& _className, const std::string& _methodName,
                           const std::string& _code, const std::string& _messageCodeError) = 0;
};

}  // namespace service
