/*
 * Passes error reports to the one installed reporter, or writes them to the log while there is
 * none; the reporter is borrowed through a bare pointer and not deleted here.
 */
#include "service/core/CrashReports.h"

#include "engine/core/Log.h"
#include "service/core/ServiceLifetime.h"

namespace service {

ICrashReporter* CrashReports::mi_reporter = nullptr;

void CrashReports::Set(ICrashReporter* reporter) {
    // Only the step from no reporter to a reporter registers the cleanup, so replacing one
    // reporter by another adds no second entry.
    if (reporter && !mi_reporter) {
        // The reporter ends with the engine like every service object.
        ServiceLifetime::AtShutdown([] { mi_reporter = nullptr; });
    }
    mi_reporter = reporter;
}

namespace {

void LogUnsent(const char* kind, const std::string& className, const std::string& methodName,
               const std::string& code, const std::string& message) {
    // A missing client id, for example, is logged as "CrashReports: no reporter: CrashError:
    // DevInfo: OnCreate: 401: _clientId.Length = 0". Warnings are logged at error level too; the
    // kind tells them apart.
    eng::Log::Error("CrashReports: no reporter: " + std::string(kind) + ": " + className + ": " +
                    methodName + ": " + code + ": " + message);
}

}  // namespace

void CrashReports::CrashError(const std::string& _className, const std::string& _methodName,
                              const std::string& _code, const std::string& _messageCodeError) {
    if (!mi_reporter)
        return LogUnsent("CrashError", _className, _methodName, _code, _messageCodeError);
    mi_reporter->CrashError(_className, _methodName, _code, _messageCodeError);
}

void CrashReports::CrashWarn(const std::string& _className, const std::string& _methodName,
                             const std::string& _code, const std::string& _messageCodeError) {
    if (!mi_reporter)
        return LogUnsent("CrashWarn", _className, _methodName, _code, _messageCodeError);
    mi_reporter->CrashWarn(_className, _methodName, _code, _messageCodeError);
}

}  // namespace service
