/*
 * Carries requests to the HTTP client and brings replies back through callbacks. Send picks a
 * route by command; StartSend runs IESend as a sequence, which waits for the transfer, decodes the
 * body and ends in Finish, where the queue, the session slot and the callbacks are settled. Queued
 * requests go out one at a time, and the head stays in the deque until it succeeds. Custom events
 * are gathered by IEEvents into batches that take the same path and end in OnReceiveSendEvents.
 * Init has to come first, since no sequence starts without a host.
 */
#include "service/net/NetBase.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Gzip.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Utf8.h"
#include "service/core/CrashReports.h"
#include "service/core/DevInfo.h"
#include "service/core/SdkConfig.h"
#include "service/core/dbLocal.h"
#include "service/net/Keys.h"
#include "service/net/TEvents.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace service {

// Shared by all instances: each Init overwrites it.
std::string NetBase::_AUTH_TOKEN;

namespace {
// Mixed into the run's seed by SetEventsUID; another value would change which events server a
// given seed picks.
constexpr std::uint64_t kEventsServerSalt = 0x6576656e7473ull;  // "events"
}  // namespace

namespace {

// Used for log texts only. The switch has no default, so a compiler that checks enum switches can
// point out a command left out; such a value gives "unknown".
const char* CommandName(Commands::E command) {
    switch (command) {
        case Commands::_ORVANT_INIT:
            return "_ORVANT_INIT";
        case Commands::_ORVANT_SCENARIO_GET:
            return "_ORVANT_SCENARIO_GET";
        case Commands::_ORVANT_RESERVE:
            return "_ORVANT_RESERVE";
        case Commands::_SESSION_TIME:
            return "_SESSION_TIME";
        case Commands::_EVENT_INSTALL:
            return "_EVENT_INSTALL";
        case Commands::_EVENT_RATE_APP:
            return "_EVENT_RATE_APP";
        case Commands::_EVENT_ON_LOADED:
            return "_EVENT_ON_LOADED";
        case Commands::_EVENT_LOAD_FAILED:
            return "_EVENT_LOAD_FAILED";
        case Commands::_EVENT_SHOWING:
            return "_EVENT_SHOWING";
        case Commands::_EVENT_SHOW_ERROR:
            return "_EVENT_SHOW_ERROR";
        case Commands::_EVENT_CLICK:
            return "_EVENT_CLICK";
        case Commands::_EVENT_REWARD:
            return "_EVENT_REWARD";
        case Commands::_CRASH_REPORT:
            return "_CRASH_REPORT";
        case Commands::_EVENTS:
            return "_EVENTS";
    }
    return "unknown";
}

// Masks the value of every "token=" in a line (URLs in diagnostics).
std::string MaskTokens(std::string line) {
    static constexpr std::string_view kKey = "token=";
    // "?id=7&token=abc&x=1" becomes "?id=7&token=***&x=1". The search resumes at the start of the
    // replaced value, and since "***" cannot match the key, the loop ends.
    for (size_t at = line.find(kKey); at != std::string::npos; at = line.find(kKey, at)) {
        at += kKey.size();
        size_t end = line.find_first_of("&# \"'", at);
        if (end == std::string::npos) end = line.size();
        line.replace(at, end - at, "***");
    }
    return line;
}

// A transfer that a sequence waits for, frame by frame. It is cancelled when
// the sequence stops before the reply came (quit, hidden host).
class PendingTransfer {
public:
    explicit PendingTransfer(eng::HttpRequest request)
        : http_(eng::Engine::Get().http()),
          reply_(std::make_shared<std::optional<eng::HttpResponse>>()) {
        // The callback holds its own reference to the reply slot, so a reply delivered after this
        // object is gone still writes to live memory.
        id_ = http_.Send(std::move(request),
                         [reply = reply_](const eng::HttpResponse& r) { *reply = r; });
    }
    // A copy would share the request id, and its destructor could cancel a transfer the other one
    // still waits for.
    PendingTransfer(const PendingTransfer&) = delete;
    PendingTransfer& operator=(const PendingTransfer&) = delete;
    ~PendingTransfer() {
        if (!done()) http_.Cancel(id_);
    }
    bool done() const { return reply_->has_value(); }
    // Call only once done() is true; the optional is read unchecked.
    const eng::HttpResponse& response() const { return **reply_; }

private:
    eng::HttpClient& http_;
    std::shared_ptr<std::optional<eng::HttpResponse>> reply_;
    eng::HttpClient::RequestId id_ = 0;
};

}  // namespace

NetBase::~NetBase() {
    // The sequences refer to this pipeline; none may outlive it.
    if (eng::Engine* engine = eng::Engine::TryGet()) {
        // The list may still hold handles of finished sequences, because they are pruned only when
        // StartSend runs again.
        for (const eng::SequenceHandle& h : m_sequences) {
            if (h.IsRunning()) engine->scheduler().Stop(h);
        }
    }
}

void NetBase::Init(eng::Behaviour* host, NetSettings settings) {
    // A plain pointer, not owned: the host must stay alive as long as sends are started on it.
    m_sequenceHost = host;
    m_settings = std::move(settings);
    // Read from the member, because the parameter has just been moved from.
    _AUTH_TOKEN = m_settings.AuthToken();
    // The flag is static because the log is shared: a second Init, or a second pipeline, must not
    // add the same redactor again.
    static bool redactorInstalled = false;
    if (!redactorInstalled) {
        eng::Log::AddRedactor(MaskTokens);
        redactorInstalled = true;
    }
    // URLs are masked by the redactor; the token itself too wherever it shows,
    // unless it is so short that masking it would garble every line.
    if (m_settings.token.size() >= 6) eng::Log::AddSecret(m_settings.token);
    if (!host) eng::Log::Error("NetBase: Init: no sequence host; nothing will be sent");
}

// Without device data the store segment is "0". The account id is URL-encoded because it forms a
// path segment of its own.
std::string NetBase::ReserveUrl() const {
    IDevInfo* dev = DevInfo::_this();
    std::string storeType = dev ? dev->_STORE_TYPE() : std::string("0");
    return m_settings.reserveUrl + "/stat/init/" + storeType + "/" +
           NetSettings::UrlEncode(m_settings.accountId);
}

void NetBase::Send(NetInfo info) {
    switch (info.me_netCommand) {
        case Commands::_ORVANT_INIT:
        case Commands::_ORVANT_SCENARIO_GET:
        case Commands::_EVENT_INSTALL:
        case Commands::_EVENT_RATE_APP:
        case Commands::_EVENT_REWARD:
            // These skip the queue, so they may overlap each other and the queue's head, and a
            // failed one is not put back for a later retry.
            StartSend(std::move(info), false, SendKind::AtOnce);
            return;
        case Commands::_SESSION_TIME:
            // A newer session send takes over the handle even while an older one is still running;
            // the serial tells Finish which of them counts.
            m_sequenceSessions = StartSend(std::move(info), false, SendKind::Session);
            return;
        default:
            // Both limits apply. With 262,000 bytes waiting, a request of 200 would make 262,200,
            // above the 262,144 allowed, and is dropped without its callback being called.
            if (const std::size_t bytes = Footprint(info); !QueueHasRoom(bytes)) {
                eng::Log::Warning(std::string("NetBase: Send: the queue is full (") +
                                  std::to_string(ml_netOthers.size()) + " requests, " +
                                  std::to_string(m_queueBytes) + " bytes); " +
                                  CommandName(info.me_netCommand) + " dropped");
                return;
            }
            // Counted before the move, which may leave the URL and form empty.
            m_queueBytes += Footprint(info);
            ml_netOthers.push_back(std::move(info));
            // While a session send runs, requests only gather here; its success starts the queue
            // from Finish.
            if (!m_sequenceOthers.IsRunning() && !m_sequenceSessions.IsRunning()) {
                IsNextOthers(false);
            }
            return;
    }
}

// Counts text only: a URL of 5 characters and a field "T" with value "12" give 8. Send adds this
// number and Finish subtracts it again, so a request must not change while it is queued, or the
// byte total drifts.
std::size_t NetBase::Footprint(const NetInfo& info) {
    std::size_t bytes = info.m_urlRequest.size();
    for (const eng::FormField& f : info.ml_postParams)
        bytes += f.name.size() + f.value.size();
    return bytes;
}

// Does nothing when the queue is empty or its head is already under way, so callers need not
// check. StartSend gets a copy of the head; the original stays in place for a retry.
void NetBase::IsNextOthers(bool delay) {
    if (ml_netOthers.empty() || m_sequenceOthers.IsRunning()) return;
    m_sequenceOthers = StartSend(ml_netOthers.front(), delay, SendKind::QueueHead);
}

eng::SequenceHandle NetBase::StartSend(NetInfo info, bool delay, SendKind kind) {
    // Raised before the sequence starts, so the newest session send is the one whose serial equals
    // the member.
    std::uint64_t serial = kind == SendKind::Session ? ++m_sessionSerial : 0;
    eng::SequenceHandle handle;
    if (m_sequenceHost) {
        std::erase_if(m_sequences, [](const eng::SequenceHandle& h) { return !h.IsRunning(); });
        // The request is copied, not moved, because the failure path below still needs it.
        handle = m_sequenceHost->StartSequence(IESend(info, delay, kind, serial), "NetBase.Send");
    }
    if (handle) {
        m_sequences.push_back(handle);
        return handle;
    }
    eng::Log::Error(std::string("NetBase: Send: cannot start a send of ") +
                    CommandName(info.me_netCommand) + " (no live sequence host)");
    // The queue keeps its head for the next Send; a caller waiting on a
    // reply hears of the failure.
    if (kind != SendKind::QueueHead) Finish(info, false, "", kind, serial);
    return {};
}

// Parameters are taken by value because the sequence outlives the call that started it; references
// would dangle after the first wait.
eng::Sequence NetBase::IESend(NetInfo info, bool delay, SendKind kind, std::uint64_t serial) {
    if (delay) co_await eng::WaitSeconds{kRetryDelaySeconds};
    if (m_settings.offline) {
        // The frame's wait keeps Finish out of the sequence's first step, so the starter can store
        // the handle before anything is reported.
        co_await eng::WaitFrame{};
        Finish(info, false, "", kind, serial);
        co_return;
    }

    const bool gzip = Commands::IsGzipReply(info.me_netCommand);
    eng::HttpRequest request;
    request.method = info.IsGet() ? eng::HttpMethod::Get : eng::HttpMethod::Post;
    request.url = info.m_urlRequest;
    request.form = info.ml_postParams;
    request.headers = {{"Accept-Encoding", gzip ? "gzip" : ""}};
    request.limits = m_settings.limits;
    // A reply can be no larger than what the command ever answers, so a
    // hostile or broken server cannot make us hold or parse megabytes.
    const std::size_t bound = std::min({Commands::MaxReplyBytes(info.me_netCommand),
                                        m_settings.maxInflatedBytes, request.limits.maxReplyBytes});
    // The same bound is used twice: here for the body as transferred, and in DecodeReply for the
    // text after inflating.
    request.limits.maxReplyBytes = bound;
    // Worked out after any retry delay, so that wait uses up the deadline too. With 400 ms left,
    // the bound is raised to 1000: a total timeout of 10000 becomes 1000, while a connect timeout
    // of 500 stays. A deadline already past gives a negative rest and the same 1000.
    if (info.m_deadline) {
        using namespace std::chrono;
        const long long left =
            duration_cast<milliseconds>(*info.m_deadline - steady_clock::now()).count();
        const long long boundMs = std::max<long long>(left, kShortestTimeoutMs);
        request.limits.totalTimeoutMs =
            static_cast<long>(std::min<long long>(request.limits.totalTimeoutMs, boundMs));
        request.limits.connectTimeoutMs =
            static_cast<long>(std::min<long long>(request.limits.connectTimeoutMs, boundMs));
    }

    // Lives in the sequence's frame, so stopping the sequence destroys it and ends the wait for
    // the reply.
    PendingTransfer transfer(std::move(request));
    while (!transfer.done())
        co_await eng::WaitFrame{};

    const eng::HttpResponse& r = transfer.response();
    bool success = r.ok();
    std::string text;
    if (success) {
        if (auto decoded = DecodeReply(r.body, gzip, bound)) {
            text = std::move(*decoded);
        } else {
            success = false;
            eng::Log::Error("NetBase: " + info.m_urlRequest +
                            ": the gzip reply is corrupt or inflates past " +
                            std::to_string(bound) + " bytes");
        }
    }
    // Reached for good and bad replies alike. A sequence stopped earlier never gets here, so its
    // callback is not called.
    Finish(info, success, text, kind, serial);
}

std::optional<std::string> NetBase::DecodeReply(std::string_view body, bool gzip,
                                                std::size_t maxInflated) {
    // The magic is checked because a server may answer in plain text even when gzip was asked for.
    if (gzip && eng::Gzip::HasMagic(body)) {
        eng::Gzip::Result inflated = eng::Gzip::Decompress(body, maxInflated);
        if (inflated.status != eng::Gzip::Status::Ok) return std::nullopt;
        return eng::Utf8::Sanitize(inflated.data);
    }
    // The size limit is not applied on this path; a plain body was already bounded by the
    // transfer's own limit. An empty body gives an empty text, not nullopt.
    return eng::Utf8::Sanitize(body);
}

void NetBase::Invoke(const NetInfo& info, const std::string& text, const std::any& extra) {
    if (!info.mDL_onReceive) return;
    // An exception escaping here would skip the steps after the call in Finish, such as starting
    // the next queued request.
    try {
        info.mDL_onReceive(text, extra);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("NetBase: the callback of ") + CommandName(info.me_netCommand) +
                        " threw: " + e.what());
    }
}

void NetBase::Finish(NetInfo& info, bool success, const std::string& text, SendKind kind,
                     std::uint64_t serial) {
    if (kind == SendKind::QueueHead) {
        // Cleared first: this code still runs inside that very sequence, and IsNextOthers would
        // otherwise see it as running and start nothing.
        m_sequenceOthers = {};
        if (success) {
            if (!ml_netOthers.empty()) {
                // The minimum keeps the unsigned total from wrapping below zero. The front is
                // still the request just sent, since new ones join at the back and only this
                // branch removes any.
                m_queueBytes -= std::min(m_queueBytes, Footprint(ml_netOthers.front()));
                ml_netOthers.pop_front();
            }
            // Called after the removal, so a callback that sends again finds the room freed. If
            // that already starts the next head, the call below does nothing.
            Invoke(info, text, info.m_objectExtra);
            IsNextOthers(false);
        } else {
            // Requests behind the head wait as well, which keeps their order, and the callback
            // stays silent until the head succeeds.
            IsNextOthers(true);  // the same head again after the retry delay
        }
        return;
    }
    switch (info.me_netCommand) {
        case Commands::_ORVANT_INIT:
            // An empty reply counts as a failure here, and the reserve URL is tried before the
            // callback hears anything.
            if (!success || text.empty()) {
                info.SetReserve(ReserveUrl());
                StartSend(std::move(info), false, SendKind::AtOnce);
                return;
            }
            Invoke(info, text, info.m_objectExtra);
            return;
        case Commands::_SESSION_TIME:
            // Only the newest session send holds the slot; an older one ending
            // leaves the queue to the newer one's end.
            if (serial != m_sessionSerial) return;
            m_sequenceSessions = {};
            // Starts what gathered while the slot was taken. After a failure nothing is started
            // here, and the waiting requests stay in the queue.
            if (success) IsNextOthers(false);
            return;
        case Commands::_EVENT_INSTALL:
            // The first-start mark changes only once the server has taken the report.
            if (!success) return;
            if (IdbLocal* store = dbLocal::_this()) {
                store->_firstStart(false);
            } else {
                eng::Log::Error("NetBase: install reported, but there is no local store to mark");
            }
            return;
        case Commands::_EVENTS:
            // The extra is the outcome as a bool, not the request's own object;
            // OnReceiveSendEvents reads exactly that type.
            Invoke(info, text, std::any(success));
            return;
        default:
            // Reached on failure too, with an empty text, so the callback must cope with one.
            Invoke(info, text, info.m_objectExtra);
            return;
    }
}

PostParams NetBase::GetDefaultParams() const {
    PostParams list;
    IDevInfo* dev = DevInfo::_this();
    // Callers carry on with the empty list, so their forms then lack the common fields.
    if (!dev) {
        eng::Log::Error("NetBase: GetDefaultParams: no device data");
        return list;
    }
    AddPostParams(list, Keys::_PACKAGE_NAME, dev->_PACKAGE_NAME());
    AddPostParams(list, Keys::_CLIENT_ID, dev->_CLIENT_ID());
    AddPostParams(list, Keys::_CLIENT_TYPE, dev->_CLIENT_TYPE());
    AddPostParams(list, Keys::_STORE_TYPE, dev->_STORE_TYPE());
    return list;
}

void NetBase::AddPostParams(PostParams& list, std::string_view _key, std::string_view _value) {
    if (_value.empty()) return;
    list.push_back({std::string(_key), std::string(_value)});
}

void NetBase::AddPostParams(PostParams& list, std::string_view _key, int _value) {
    // The longest 32-bit value, "-2147483648", takes 11 characters. No terminator is written, so
    // the view is built from the end pointer.
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, _value);
    AddPostParams(list, _key, std::string_view(buf, static_cast<size_t>(end - buf)));
}

// The header's const char* overload protects this one: without it a string literal would land
// here, as pointer to bool is a standard conversion and outranks the one to string_view.
void NetBase::AddPostParams(PostParams& list, std::string_view _key, bool _value) {
    AddPostParams(list, _key, std::string_view(_value ? "1" : "0"));
}

PostParams NetBase::SendEventDefault(EAdNetworkType::E _eAdNetworkType, int _adUnitPrice,
                                     std::string_view _zeloAdId,
                                     EAdUnitType::E _eAdUnitType) const {
    PostParams list = GetDefaultParams();
    IDevInfo* dev = DevInfo::_this();
    // The network goes out as the index GetIndex returns, whereas the unit type below is sent as
    // its raw enum value.
    AddPostParams(list, Keys::_AD_NETWORK_ID, EAdNetworkType::GetIndex(_eAdNetworkType));
    AddPostParams(list, Keys::_AD_PRICE_LEVEL, _adUnitPrice);
    AddPostParams(list, Keys::_ZELO_AD_ID, _zeloAdId);
    AddPostParams(list, Keys::_BUNDLE_CODE, dev ? dev->_BUNDLE_CODE() : std::string());
    AddPostParams(list, Keys::_AD_TYPE_ID, static_cast<int>(_eAdUnitType));
    // Taken when the form is built, so an event that waits in the queue or is retried keeps its
    // original time.
    AddPostParams(list, Keys::_TIME, GetTime());
    AddPostParams(list, Keys::_SDK_VERSION_CODE, SdkConfig::_SDK_VERSION_FULL);
    return list;
}

std::string NetBase::GetTime() const {
    eng::Engine* engine = eng::Engine::TryGet();
    return std::to_string(engine ? engine->clock().Now() : 0);
}

void NetBase::SetEventsUID(Dl_OnEvents onEvents, std::string _uId) {
    // A repeated call returns before the callback, which is then never called.
    if (m_sequenceEvents.IsRunning()) return;
    // An empty id would make AddPostParams leave the field out; "0" keeps it in each batch.
    m_uID = _uId.empty() ? "0" : std::move(_uId);
    // A stream of its own, seeded from the run's: the game's draws stay the
    // same whether the channel runs or not.
    eng::Engine* engine = eng::Engine::TryGet();
    eng::Random pick(engine ? engine->random().SeedValue() ^ kEventsServerSalt : 1);
    int server = pick.Range(1, 3);
    std::string url = m_settings.customEventsUrl;
    const std::string number = "0" + std::to_string(server);
    // Each "NN" becomes the two-digit number: with server 2, "evNN" turns into "ev02". The search
    // then moves past the inserted text.
    for (size_t at = url.find("NN"); at != std::string::npos; at = url.find("NN", at)) {
        url.replace(at, 2, number);
        at += number.size();
    }
    m_urlRequestEvents = url + "/api" + std::string(Commands::GetValue(Commands::_EVENTS));
    if (m_sequenceHost) {
        m_sequenceEvents = m_sequenceHost->StartSequence(IEEvents(), "NetBase.Events");
        // Listed as well, so that the destructor stops the channel along with the sends.
        if (m_sequenceEvents) m_sequences.push_back(m_sequenceEvents);
    }
    bool started = m_sequenceEvents.IsRunning();
    if (!started) eng::Log::Error("NetBase: SetEventsUID: the events channel could not start");
    if (onEvents) onEvents(started);
}

eng::Sequence NetBase::IEEvents() {
    for (;;) {
        // After a send this wait adds to the one at the end of the loop, so two batches start at
        // least 11 seconds apart.
        co_await eng::WaitSeconds{kEventsPeriodSeconds};
        if (ml_events.empty() || m_isSendAndWait) continue;
        PostParams form = GetDefaultParams();
        IDevInfo* dev = DevInfo::_this();
        AddPostParams(form, Keys::_BUNDLE_CODE, dev ? dev->_BUNDLE_CODE() : std::string());
        AddPostParams(form, Keys::_UID, m_uID);
        // Texts X and Y give "[X,Y]". They go in unescaped, so each must already be a complete
        // element.
        std::string data = "[";
        for (size_t i = 0; i < ml_events.size(); ++i) {
            if (i) data += ',';
            data += ml_events[i];
        }
        data += ']';
        AddPostParams(form, Keys::_DATA, data);
        // Both are set before StartSend, because a send that cannot start reports back from inside
        // that call and clears them. Set afterwards, the flag would stay true and the channel
        // would never send again.
        m_isSendAndWait = true;
        // The events stay in the list until the server confirms them; the count marks where the
        // batch ends while newer ones are appended.
        m_batchCount = ml_events.size();
        StartSend(NetInfo([this](const std::string& text,
                                 const std::any& status) { OnReceiveSendEvents(text, status); },
                          std::move(form), m_urlRequestEvents),
                  false, SendKind::AtOnce);
        // After a send the channel rests a whole period again.
        co_await eng::WaitSeconds{kEventsPeriodSeconds};
    }
}

void NetBase::AddEventText(std::string text) {
    if (ml_events.size() >= kMaxEvents) {
        if (!m_eventsOverflowLogged) {
            eng::Log::Warning("NetBase: AddEvents: " + std::to_string(kMaxEvents) +
                              " events are waiting; newer ones are dropped until they are sent");
            m_eventsOverflowLogged = true;
        }
        return;
    }
    // The warning is armed again only below 500 waiting events, so a list hovering around 1000
    // does not log at every small drop.
    if (ml_events.size() < kMaxEvents / 2) m_eventsOverflowLogged = false;
    ml_events.push_back(std::move(text));
}

void NetBase::OnReceiveSendEvents(const std::string& text, const std::any& status) {
    // The pointer form of any_cast gives null for another type instead of throwing, and that is
    // treated as a failure.
    const bool* success = std::any_cast<bool>(&status);
    if (success && *success) {
        int taken = TEvents::Parse(text);
        if (taken < 0) {
            // Nothing to remove: a negative count would erase out of range.
            CrashReports::CrashError("NetBase", "OnReceiveSendEvents", "402",
                                     "Result = " + std::to_string(taken));
        } else {
            // Never more than were sent: later events have not gone out yet.
            size_t n = std::min({static_cast<size_t>(taken), m_batchCount, ml_events.size()});
            ml_events.erase(ml_events.begin(), ml_events.begin() + static_cast<std::ptrdiff_t>(n));
        }
    }
    // Done on every outcome, or the channel would stay blocked. After a failure the list is
    // untouched, so the same events lead the next batch.
    m_isSendAndWait = false;
    m_batchCount = 0;
}

void NetBase::LoadImageBytes(std::string _url, Dl_OnLoadImage onLoad) {
    // The lambda captures nothing: its closure is gone when this function returns, while the
    // sequence goes on, so all it needs is passed as parameters and kept in its frame.
    auto run = [](std::string url, Dl_OnLoadImage done, eng::HttpLimits limits,
                  bool offline) -> eng::Sequence {
        if (offline) {
            co_await eng::WaitFrame{};
            if (done) done(std::nullopt);
            co_return;
        }
        eng::HttpRequest request;
        request.url = std::move(url);
        request.limits = limits;
        request.limits.maxReplyBytes = std::min(limits.maxReplyBytes, kMaxImageBytes);
        PendingTransfer transfer(std::move(request));
        while (!transfer.done())
            co_await eng::WaitFrame{};
        if (!done) co_return;
        if (transfer.response().ok()) {
            done(transfer.response().body);
        } else {
            done(std::nullopt);
        }
    };
    eng::SequenceHandle handle;
    if (m_sequenceHost) {
        // The callback is copied here because the failure branch below may still have to call it.
        handle = m_sequenceHost->StartSequence(
            run(std::move(_url), onLoad, m_settings.limits, m_settings.offline),
            "NetBase.LoadImage");
    }
    if (handle) {
        m_sequences.push_back(handle);
    } else {
        eng::Log::Error("NetBase: LoadImageBytes: no live sequence host");
        if (onLoad) onLoad(std::nullopt);
    }
}

void NetBase::LoadTexture(std::string _url, Dl_OnLoadTexture onLoad) {
    // Copied before the URL is moved away; it names the texture and appears in the decode error.
    std::string name = _url;
    LoadImageBytes(std::move(_url), [name = std::move(name), onLoad = std::move(onLoad)](
                                        const std::optional<std::string>& bytes) {
        if (!onLoad) return;
        if (!bytes) return onLoad(nullptr);
        std::string error;
        auto texture = eng::Texture::Decode(
            {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, name, &error);
        if (!texture) eng::Log::Error("NetBase: LoadTexture: " + name + ": " + error);
        // A failed decode leaves the pointer null, so the caller gets one answer either way.
        onLoad(std::move(texture));
    });
}

void NetBase::LoadSprite(std::string _url, float _pixelsPerUnit, eng::Vec2 _pivot,
                         Dl_OnLoadSprite onLoad) {
    // Captured by copy, since the download ends long after this function has returned.
    LoadTexture(std::move(_url), [=](std::shared_ptr<eng::Texture> texture) {
        if (!onLoad) return;
        if (!texture) return onLoad(nullptr);
        eng::SpriteDef def;
        def.texture = std::move(texture);
        def.pivot = _pivot;
        def.pixelsPerUnit = _pixelsPerUnit;
        // Read through the definition, because the parameter was moved into it above.
        def.name = def.texture->name();
        onLoad(eng::Sprite::Create(std::move(def)));
    });
}

}  // namespace service
