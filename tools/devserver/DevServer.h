#pragma once

#include "engine/net/HttpClient.h"
#include "tools/devserver/DevRoute.h"
#include "tools/devserver/FaultPlan.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

struct DevServerDef {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: a free port
    // init.json, gs.json, reserve.json, rate.json, reward.json; empty: the
    // committed defaults beside the sources.
    std::filesystem::path repliesDir;
    std::filesystem::path logFile;  // JSON lines, one per request; empty: none
};

using NameValues = std::vector<std::pair<std::string, std::string>>;

// One request as the server saw it.
struct RecordedRequest {
    int seq = 0;
    std::string method;
    std::string path;
    DevRoute route;
    int attempt = 0;  // per path, from 1
    NameValues query;
    NameValues headers;
    std::vector<eng::FormField> form;  // in the order sent
    std::string fault;

    // The first value of a form field ("" when absent) and how often it came.
    std::string Field(std::string_view name) const;
    int FieldCount(std::string_view name) const;
    std::string Query(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
    std::string Header(std::string_view name) const;
    // For the log file; the "token" query value is masked.
    nlohmann::json ToJson() const;
};

// A loopback HTTP server that speaks the service protocol, answers canned
// replies and fails on command. Every request is recorded in memory and, when
// a log file is set, appended to it as one JSON line. One path prefix per
// server: /scenario, /reserve, /events, /session, /crash, /custom01, /custom02
// (any single leading segment is accepted, and none). Control paths under
// /_dev/ set faults and list the requests, for runs of the program.
class DevServer {
public:
    explicit DevServer(DevServerDef def = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds and starts serving on a thread of its own; false when the address
    // cannot be bound.
    bool Start();
    void Stop();
    int port() const { return port_; }
    std::string BaseUrl() const;

    void AddFault(FaultRule rule) { faults_.Add(std::move(rule)); }
    void ClearFaults() { faults_.Clear(); }

    std::vector<RecordedRequest> Requests() const;
    // The requests to one path (without the query), in arrival order.
    std::vector<RecordedRequest> RequestsTo(std::string_view path) const;
    int CountTo(std::string_view path) const;
    int RequestCount() const;
    void ClearRequests();

    // The canned reply of an endpoint (uncompressed).
    std::string CannedReply(Endpoint endpoint) const;

private:
    // /_dev/faults (POST a rule as JSON: the body, or the form field "rule"),
    // /_dev/faults/clear (POST), /_dev/requests (GET).
    void HandleControl(const std::string& method, const std::string& path, const std::string& body,
                       int& status, std::string& reply);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    FaultPlan faults_;
    DevServerDef def_;
    int port_ = 0;
};

}  // namespace devserver
