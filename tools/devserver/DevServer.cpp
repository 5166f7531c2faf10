/*
 * Runs an HTTP server that answers game requests with canned files, drawn pictures or planned
 * faults, and remembers what it was asked. Start registers the handlers, binds the port and then
 * listens on a background thread. An ordinary request is counted per path, matched with a fault
 * rule, recorded and logged, and only then answered. Paths under "/_dev/" steer the server and are
 * not recorded. Handlers run on httplib's worker threads, so one mutex guards the records, attempt
 * counts, log writes and stop flag. Stop wakes sleeping handlers before it joins the thread.
 */
#include "tools/devserver/DevServer.h"

#include "engine/net/Gzip.h"
#include "engine/scene/Resources.h"
#include "tools/devserver/CreativeImages.h"
#include "tools/devserver/PngImage.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#ifndef TG_DEVSERVER_REPLIES_DIR
#define TG_DEVSERVER_REPLIES_DIR ""
#endif

namespace devserver {
namespace fs = std::filesystem;

namespace {

// Header names ignore case in HTTP. The casts are needed because tolower is undefined for negative
// char values.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// The form field of the advertising id.
constexpr std::string_view kAdvertisingIdField = "GAID";

// A Content-Length that is a plain decimal number of 64 bits; a negative,
// signed, empty or overflowing one is not.
bool ValidContentLength(std::string_view text) {
    std::uint64_t n = 0;
    // from_chars stops at the first character that is no digit, so the comparison of `end` is what
    // refuses "12abc". Overflow is reported through `ec`.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Writes an array of two-element arrays rather than an object, so repeated names and their order
// survive.
nlohmann::json ToJsonPairs(const NameValues& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [k, v] : list)
        out.push_back({k, v});
    return out;
}

// How many custom events a batch's "D" field holds.
int CountEvents(const std::string& d) {
    // With exceptions off, malformed text gives a discarded value, which is no array and so counts
    // as 0 events.
    nlohmann::json j = nlohmann::json::parse(d, nullptr, false);
    return j.is_array() ? static_cast<int>(j.size()) : 0;
}

}  // namespace

// Returns the first match. A missing field and an empty one both give "", and FieldCount tells
// them apart.
std::string RecordedRequest::Field(std::string_view name) const {
    for (const auto& f : form) {
        if (f.name == name) return f.value;
    }
    return {};
}

int RecordedRequest::FieldCount(std::string_view name) const {
    int n = 0;
    for (const auto& f : form)
        n += f.name == name ? 1 : 0;
    return n;
}

// Names are compared exactly here, unlike header names.
std::string RecordedRequest::Query(std::string_view name) const {
    for (const auto& [k, v] : query) {
        if (k == name) return v;
    }
    return {};
}

// Needed beside Header, which returns "" for both a missing and an empty header.
bool RecordedRequest::HasHeader(std::string_view name) const {
    for (const auto& [k, v] : headers) {
        if (SameName(k, name)) return true;
    }
    return false;
}

std::string RecordedRequest::Header(std::string_view name) const {
    for (const auto& [k, v] : headers) {
        if (SameName(k, name)) return v;
    }
    return {};
}

nlohmann::json RecordedRequest::ToJson() const {
    // Masking works on a copy, so only the JSON for the log and the control path hides the values;
    // the record itself keeps them for callers in the process.
    NameValues maskedQuery = query;
    for (auto& [k, v] : maskedQuery) {
        if (k == "token") v = "***";
    }
    // The advertising id is personal data: masked like the token.
    nlohmann::json formJson = nlohmann::json::array();
    for (const auto& f : form)
        formJson.push_back({f.name, f.name == kAdvertisingIdField ? "***" : f.value});
    return {{"seq", seq},
            {"method", method},
            {"path", path},
            {"server", route.server},
            {"endpoint", DevRoute::Name(route.endpoint)},
            {"attempt", attempt},
            {"query", ToJsonPairs(maskedQuery)},
            {"headers", ToJsonPairs(headers)},
            {"form", formJson},
            {"fault", fault}};
}

struct DevServer::Impl {
    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable stopCv;
    bool stopping = false;
    std::vector<RecordedRequest> requests;
    // Requests seen so far for each path, which decides the attempt number a fault rule is matched
    // against.
    std::map<std::string, int, std::less<>> attempts;
    std::ofstream log;
    fs::path repliesDir;

    // Sleeps up to `ms`, less when the server stops.
    void Sleep(int ms) {
        std::unique_lock lock(mutex);
        // Waiting releases the mutex, so other requests go on meanwhile. The predicate ignores
        // spurious wakeups and returns at once if the server is already stopping.
        stopCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
    }
};

DevServer::DevServer(DevServerDef def) : impl_(std::make_unique<Impl>()), def_(std::move(def)) {
    // Reads def_ because the parameter `def` has already been moved from.
    impl_->repliesDir =
        def_.repliesDir.empty() ? fs::path(TG_DEVSERVER_REPLIES_DIR) : def_.repliesDir;
}

DevServer::~DevServer() {
    // Destroying a thread that is still joinable would end the process, so it must be joined
    // first.
    Stop();
}

std::string DevServer::BaseUrl() const {
    // The port is known only after a successful Start, since port 0 in the definition lets the
    // system choose one.
    return "http://" + def_.host + ":" + std::to_string(port_);
}

std::string DevServer::CannedReply(Endpoint endpoint) const {
    const char* file = nullptr;
    switch (endpoint) {
        case Endpoint::Init:
            file = "init.json";
            break;
        case Endpoint::ScenarioGet:
            file = "gs.json";
            break;
        case Endpoint::Reserve:
            file = "reserve.json";
            break;
        case Endpoint::RateApp:
            file = "rate.json";
            break;
        case Endpoint::Reward:
            file = "reward.json";
            break;
        default:
            return "{}";
    }
    std::error_code ec;
    fs::path path = impl_->repliesDir / file;
    // A missing file gives an empty JSON object, the same reply as for endpoints without a file.
    // The error_code overload reports file system errors without throwing.
    if (!fs::is_regular_file(path, ec)) return "{}";
    return eng::Resources::ReadFile(path).value_or("{}");
}

bool DevServer::Start() {
    Impl& s = *impl_;
    // A second call while the server runs succeeds without binding or registering anything again.
    if (s.thread.joinable()) return true;
    if (!def_.logFile.empty()) {
        s.log.open(def_.logFile, std::ios::app);
        if (!s.log) return false;
    }
    s.server.set_keep_alive_timeout(1);
    s.server.set_tcp_nodelay(true);
    // A broken Content-Length is answered before anything waits for a body.
    s.server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        // A header may occur more than once, so each value is checked and a single bad one refuses
        // the request.
        auto [first, last] = req.headers.equal_range("Content-Length");
        for (auto it = first; it != last; ++it) {
            if (ValidContentLength(it->second)) continue;
            res.status = 400;
            // Without a usable length the server can't tell where this body ends and the next
            // request begins, so the connection can't be reused.
            res.set_header("Connection", "close");
            res.set_content("bad Content-Length", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    auto handle = [this](const httplib::Request& req, httplib::Response& res,
                         std::vector<eng::FormField> form, const std::string& rawBody) {
        Impl& st = *impl_;
        // Control requests leave before the recording below, so they neither appear in the records
        // nor use up attempts.
        if (req.path.rfind("/_dev/", 0) == 0) {
            // A rule comes as the raw JSON body or as the form field "rule".
            std::string body = rawBody;
            for (const auto& f : form) {
                if (f.name == "rule") body = f.value;
            }
            HandleControl(req.method, req.path, body, res.status, res.body);
            res.set_header("Content-Type", "application/json");
            return;
        }
        RecordedRequest rec;
        rec.method = req.method;
        rec.path = req.path;
        rec.route = DevRoute::Resolve(req.method, req.path);
        for (const auto& [k, v] : req.params)
            rec.query.emplace_back(k, v);
        for (const auto& [k, v] : req.headers) {
            // httplib adds the peer's addresses as headers.
            if (k == "REMOTE_ADDR" || k == "REMOTE_PORT" || k == "LOCAL_ADDR" ||
                k == "LOCAL_PORT") {
                continue;
            }
            rec.headers.emplace_back(k, v);
        }
        rec.form = std::move(form);
        {
            std::lock_guard lock(st.mutex);
            rec.seq = static_cast<int>(st.requests.size()) + 1;
            // Counting under the lock gives concurrent requests to one path different attempt
            // numbers: the third request to "/x/api/gs" gets 3.
            rec.attempt = ++st.attempts[rec.path];
        }
        // The lookup needs the attempt number from above, and the record stored below needs the
        // fault's name, which fixes the order of these steps.
        std::optional<FaultRule> fault = faults_.For(rec.path, rec.attempt);
        FaultKind kind = fault ? fault->kind : FaultKind::None;
        rec.fault = kind == FaultKind::None ? "" : FaultRule::Name(kind);
        {
            std::lock_guard lock(st.mutex);
            // Stored before any delay or fault, so a stalled request can already be seen while its
            // client is still waiting.
            st.requests.push_back(rec);
            if (st.log.is_open()) {
                // Indent -1 keeps each record on one line. Requests may carry bytes that are not
                // UTF-8, on which a strict dump would throw, so they are replaced.
                st.log << rec.ToJson().dump(-1, ' ', false,
                                            nlohmann::json::error_handler_t::replace)
                       << '\n';
                st.log.flush();
            }
        }

        const Endpoint endpoint = rec.route.endpoint;
        const bool compressed = DevRoute::IsCompressed(endpoint);
        // An unknown path still goes on when a rule applies to it, so faults can be planned for
        // any path.
        if (endpoint == Endpoint::Unknown && kind == FaultKind::None) {
            res.status = 404;
            res.set_content("unknown path", "text/plain");
            return;
        }
        // A rule's delay comes before whatever it does.
        if (fault && fault->delayMs > 0) st.Sleep(fault->delayMs);
        // The faults that replace the whole reply return from here. Delay, BadJson, Reply and
        // NotGzip fall through to the code that builds a body.
        switch (kind) {
            case FaultKind::Status500:
            case FaultKind::Status404:
                res.status = kind == FaultKind::Status500 ? 500 : 404;
                res.set_content("fault", "text/plain");
                return;
            case FaultKind::Reset:
                // The provider fails on its first call, so httplib gives up the connection instead
                // of finishing the chunked body.
                res.set_chunked_content_provider("application/octet-stream",
                                                 [](size_t, httplib::DataSink&) { return false; });
                return;
            case FaultKind::Stall:
                // Holds the request for up to two minutes. The 503 follows after that time or when
                // Stop ends the sleep early.
                st.Sleep(120'000);
                res.status = 503;
                return;
            case FaultKind::Empty:
                res.set_content("", "application/octet-stream");
                return;
            case FaultKind::CorruptGzip:
                res.set_header("Content-Encoding", "gzip");
                // The length is given because the text contains zero bytes, at which a plain C
                // string would end: 10 bytes of gzip header and 7 of "garbage" make 17.
                res.set_content(std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03garbage", 17),
                                "application/octet-stream");
                return;
            default:
                break;
        }

        std::string body;
        if (kind == FaultKind::BadJson) {
            // JSON that breaks off in the middle. It is still compressed below where the endpoint
            // calls for it, so unpacking succeeds and only the JSON parser fails.
            body = "{\"Q\":[{\"A\":";
        } else if (kind == FaultKind::Reply) {
            body = fault->body;
        } else if (endpoint == Endpoint::CustomEvents) {
            // The reply reports how many events arrived: "D" holding "[{},{}]" gives {"Result":2}.
            body = "{\"Result\":" + std::to_string(CountEvents(rec.Field("D"))) + "}";
        } else if (endpoint == Endpoint::Image || endpoint == Endpoint::Video) {
            // BadJson and Reply are tested before this branch, so those rules also replace the
            // body of a picture.
            const std::string name = rec.path.substr(rec.path.find_last_of('/') + 1);
            const std::optional<std::string> creative = CreativeImages::ForName(name);
            res.set_content(creative ? *creative : PngImage::Solid(4, 4, 0x3366ccffu), "image/png");
            return;
        } else {
            body = CannedReply(endpoint);
        }
        // A Reply rule's body is compressed too, so rules are written as plain text. NotGzip sends
        // the normal body without the encoding header.
        if (compressed && kind != FaultKind::NotGzip) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(eng::Gzip::Compress(body), "application/octet-stream");
        } else {
            res.set_content(body, "application/octet-stream");
        }
    };

    s.server.Get(R"(/.*)", [handle](const httplib::Request& req, httplib::Response& res) {
        handle(req, res, {}, {});
    });
    // With a content reader, httplib leaves reading the body to this handler, which must do so
    // before it calls `handle`.
    s.server.Post(R"(/.*)", [handle](const httplib::Request& req, httplib::Response& res,
                                     const httplib::ContentReader& reader) {
        std::vector<eng::FormField> form;
        std::string raw;
        if (req.is_multipart_form_data()) {
            reader(
                [&](const httplib::MultipartFormData& part) {
                    // A part's header comes before its data, and the data may come in several
                    // pieces, so the field is opened here and each piece is appended to the last
                    // one.
                    form.push_back({part.name, {}});
                    return true;
                },
                [&](const char* data, size_t n) {
                    if (!form.empty()) form.back().value.append(data, n);
                    return true;
                });
        } else {
            reader([&](const char* data, size_t n) {
                // Caps a raw body at 1 MiB. Returning false ends the reading, and `handle` still
                // runs with what was collected before.
                if (raw.size() + n > (1u << 20)) return false;
                raw.append(data, n);
                return true;
            });
        }
        handle(req, res, std::move(form), raw);
    });

    // Binding happens before the thread starts, so Start can report a failure and the chosen port
    // is known when it returns. Both ways of binding give a value of 0 or less on failure.
    port_ = def_.port == 0 ? s.server.bind_to_any_port(def_.host)
                           : (s.server.bind_to_port(def_.host, def_.port) ? def_.port : -1);
    if (port_ <= 0) {
        port_ = 0;
        return false;
    }
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    // listen_after_bind blocks its own thread, so Start waits until the server accepts requests.
    // Otherwise an early Stop could find nothing running to stop and then wait forever in join.
    while (!s.server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void DevServer::Stop() {
    Impl& s = *impl_;
    // Does nothing if the server never started or has already been stopped, so an explicit Stop
    // followed by the destructor is fine.
    if (!s.thread.joinable()) return;
    {
        std::lock_guard lock(s.mutex);
        // Set under the mutex so that a handler about to sleep can't miss it. Without this wakeup,
        // a stalled request could hold up the join for two minutes.
        s.stopping = true;
    }
    s.stopCv.notify_all();
    s.server.stop();
    s.thread.join();
}

void DevServer::HandleControl(const std::string& method, const std::string& path,
                              const std::string& body, int& status, std::string& reply) {
    status = 200;
    if (method == "POST" && path == "/_dev/faults") {
        std::string error;
        // A refused rule leaves the plan unchanged and sends the parser's message back with status
        // 400.
        if (auto rule = FaultRule::Parse(body, error)) {
            AddFault(std::move(*rule));
            reply = R"({"ok":true})";
        } else {
            status = 400;
            reply = nlohmann::json{{"error", error}}.dump();
        }
    } else if (method == "POST" && path == "/_dev/faults/clear") {
        ClearFaults();
        reply = R"({"ok":true})";
    } else if (method == "GET" && path == "/_dev/requests") {
        nlohmann::json all = nlohmann::json::array();
        // Requests returns a copy, so the JSON is built without holding the mutex and new requests
        // aren't blocked.
        for (const auto& r : Requests())
            all.push_back(r.ToJson());
        reply = all.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } else {
        status = 404;
        reply = R"({"error":"unknown control path"})";
    }
}

std::vector<RecordedRequest> DevServer::Requests() const {
    // The list is copied under the lock because worker threads may append to it, which can move
    // its elements.
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::vector<RecordedRequest> DevServer::RequestsTo(std::string_view path) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<RecordedRequest> out;
    for (const auto& r : impl_->requests) {
        if (r.path == path) out.push_back(r);
    }
    return out;
}

int DevServer::CountTo(std::string_view path) const {
    std::lock_guard lock(impl_->mutex);
    int n = 0;
    for (const auto& r : impl_->requests)
        n += r.path == path ? 1 : 0;
    return n;
}

int DevServer::RequestCount() const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<int>(impl_->requests.size());
}

void DevServer::ClearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->requests.clear();
    // The counts go together with the records, so the next request to a path is attempt 1 again
    // and meets rules that start there. The rules themselves stay.
    impl_->attempts.clear();
}

}  // namespace devserver
