/*
 * Runs HTTP requests side by side on one curl multi handle, without blocking the caller. Send
 * configures a Transfer and stores it in `active`, or in `failedEarly` if it cannot start. Poll
 * lets curl work, takes finished transfers out of `active`, fills in their errors and passes them
 * to Deliver, the one place where callbacks run. Cancelling removes a request from whichever of
 * these lists holds it, or clears its callback if delivery has begun.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <mutex>
#include <optional>

namespace eng {

std::string HttpResponse::text() const {
    return Utf8::Sanitize(body);
}

// Everything one request needs until its callback has run. curl holds raw pointers to this object
// and its error buffer, so it lives on the heap and only the unique_ptr moves between lists; the
// address must not change.
struct HttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    Callback callback;
    HttpResponse response;
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::size_t maxReplyBytes = 0;
    bool tooBig = false;
    long headerStatus = 0;        // status of the reply whose headers are coming
    std::string redirectRefused;  // why a redirect was not followed
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first because it still refers to the mime and header lists. It must
        // already have left the multi handle.
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
    }
};

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::map<RequestId, std::unique_ptr<Transfer>> active;
    // Requests that failed before reaching curl; reported at the next poll so
    // that no callback ever runs inside Send.
    std::vector<std::unique_ptr<Transfer>> failedEarly;
    // A member and not a local of Deliver, so that Cancel called from a callback can reach
    // requests still waiting for theirs.
    std::vector<std::unique_ptr<Transfer>> delivering;
    RequestId nextId = 1;
    // Set for the whole of Poll, callbacks included, so a callback that calls Poll returns at
    // once.
    bool polling = false;
};

namespace {

const char* MethodName(HttpMethod m) {
    return m == HttpMethod::Post ? "POST" : "GET";
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

struct UrlParts {
    std::string scheme, host, port;
};

// Scheme, host and port (the scheme's default when none is given); nullopt
// for a text that is not an absolute URL. `base` resolves a relative one.
std::optional<UrlParts> SplitUrl(std::string_view url, std::string_view base = {}) {
    CURLU* u = curl_url();
    if (!u) return std::nullopt;
    bool ok = true;
    // Setting the base first makes curl resolve the second text against it: a target of "/b" keeps
    // the base's scheme, host and port.
    if (!base.empty())
        ok = curl_url_set(u, CURLUPART_URL, std::string(base).c_str(), 0) == CURLUE_OK;
    ok = ok && curl_url_set(u, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK;
    UrlParts parts;
    auto get = [&](CURLUPart part, std::string& out, unsigned flags) {
        char* text = nullptr;
        if (curl_url_get(u, part, &text, flags) != CURLUE_OK) return false;
        out = text;
        curl_free(text);
        return true;
    };
    // With the default port filled in, an https URL with port 443 written out compares equal to
    // one without a port.
    ok = ok && get(CURLUPART_SCHEME, parts.scheme, 0) && get(CURLUPART_HOST, parts.host, 0) &&
         get(CURLUPART_PORT, parts.port, CURLU_DEFAULT_PORT);
    curl_url_cleanup(u);
    if (!ok) return std::nullopt;
    // Scheme and host ignore case, but the callers compare them with ==.
    for (std::string* s : {&parts.scheme, &parts.host}) {
        for (char& c : *s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return parts;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length check comes first because the text is not null-terminated and curl_strnequal
    // could read past its end.
    return text.size() >= prefix.size() &&
           curl_strnequal(text.data(), prefix.data(), prefix.size()) != 0;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

// Returns the reason for refusing, or an empty string if the redirect may be followed. `to` may be
// relative to `from`. A POST answered with 307 to a different host is refused, while the same
// redirect with 302 passes because it continues as a GET.
std::string HttpClient::RedirectRefusal(HttpMethod method, long status, std::string_view from,
                                        std::string_view to) {
    auto a = SplitUrl(from);
    auto b = SplitUrl(to, from);
    if (!a || !b) return "the redirect target is not a URL";
    if (a->scheme == "https" && b->scheme != "https")
        return "a redirect from https to " + b->scheme;
    // 307 and 308 repeat the method and body; 301-303 turn a POST into a GET.
    const bool repostsForm = method == HttpMethod::Post && (status == 307 || status == 308);
    // A different scheme or port counts as another target too, so a 307 from http to https on the
    // same host is also refused for a POST.
    if (repostsForm && (a->scheme != b->scheme || a->host != b->host || a->port != b->port))
        return "a redirect that would post the form to another host (" + b->host + ")";
    return {};
}

HttpClient::HttpClient(HttpClientDef def) : def_(std::move(def)), impl_(std::make_unique<Impl>()) {
    // curl's global setup is done once per process, however many clients are created.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->multi = curl_multi_init();
    if (!impl_->multi) Log::Error("HttpClient: curl_multi_init failed; every request will fail");
}

HttpClient::~HttpClient() {
    // The easy handles have to leave the multi handle and be freed before it is cleaned up.
    CancelAll();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void HttpClient::OnShutdown() {
    CancelAll();
    attached_ = false;
}

// Requests whose delivery has begun are no longer counted, even if their callback has yet to run.
std::size_t HttpClient::InFlight() const {
    return impl_->active.size() + impl_->failedEarly.size();
}

// Returns an id at once, also for a request that fails here. Ids start at 1 and are not reused
// within a client.
HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback callback) {
    auto t = std::make_unique<Transfer>();
    t->id = impl_->nextId++;
    t->callback = std::move(callback);
    t->method = request.method;
    t->url = request.url;
    t->maxReplyBytes = request.limits.maxReplyBytes;
    RequestId id = t->id;

    // Moves the Transfer away, so callers must return right after it; `id` was copied beforehand
    // for this reason.
    auto failEarly = [&](std::string why) {
        t->response.transportError = true;
        t->response.error = std::move(why);
        impl_->failedEarly.push_back(std::move(t));
        return id;
    };
    if (!impl_->multi) return failEarly("no transfer engine");
    // A line break would end the header early and start another one, and a colon in the name would
    // move the border between name and value.
    for (const HttpHeader& h : request.headers) {
        if (h.name.empty() || HasLineBreak(h.name) || HasLineBreak(h.value) ||
            h.name.find(':') != std::string::npos) {
            return failEarly("bad header '" + h.name + "'");
        }
    }
    t->easy = curl_easy_init();
    if (!t->easy) return failEarly("curl_easy_init failed");

    CURL* e = t->easy;
    const HttpLimits& lim = request.limits;
    curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
    // Lets Poll get from a finished curl handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // A request cancelled while its name is still being looked up (offline,
    // a resolver that never answers) must not hold up the quit for the
    // resolver's own time-out: let its lookup thread finish on its own.
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With maxRedirects at 0 a 3xx reply is not followed and arrives as the final response.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, lim.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, lim.maxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, lim.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, lim.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, lim.lowSpeedBytesPerSecond);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, lim.lowSpeedSeconds);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!def_.caInfo.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, def_.caInfo.c_str());
    // Stops a reply whose announced size is too large before its body is read. The write callback
    // below counts the bytes that really arrive, which covers replies without a length.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(lim.maxReplyBytes));
    // The body is kept exactly as sent: no CURLOPT_ACCEPT_ENCODING, so curl
    // never decodes a compressed reply (callers decide what to inflate).
    curl_easy_setopt(
        e, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
            auto* tr = static_cast<Transfer*>(user);
            size_t n = size * count;
            // With a limit of 1000 and 900 bytes stored, a block of 200 aborts. curl reports that
            // as a plain write error, so tooBig keeps the real reason for Poll.
            if (tr->response.body.size() + n > tr->maxReplyBytes) {
                tr->tooBig = true;
                return 0;  // aborts the transfer
            }
            tr->response.body.append(data, n);
            return n;
        });
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    if (lim.maxRedirects > 0) {
        // Each redirect is judged before curl follows it: the headers of a
        // 3xx reply all pass here first.
        curl_easy_setopt(
            e, CURLOPT_HEADERFUNCTION,
            +[](char* data, size_t size, size_t count, void* user) -> size_t {
                auto* tr = static_cast<Transfer*>(user);
                const size_t n = size * count;
                std::string_view line(data, n);
                // A status line starts each reply on the way, interim ones and redirects included,
                // so the status is read anew every time. From "HTTP/1.1 302 Found" the three
                // characters after the first space give 302.
                if (StartsWithNoCase(line, "HTTP/")) {
                    tr->headerStatus = 0;
                    if (size_t sp = line.find(' '); sp != std::string_view::npos) {
                        std::string_view code = line.substr(sp + 1, 3);
                        std::from_chars(code.data(), code.data() + code.size(), tr->headerStatus);
                    }
                } else if (tr->headerStatus >= 300 && tr->headerStatus < 400 &&
                           StartsWithNoCase(line, "Location:")) {
                    // The effective URL is the one that sent this reply. After several hops a
                    // relative Location must be resolved against it, not against the URL first
                    // requested.
                    const char* current = nullptr;
                    curl_easy_getinfo(tr->easy, CURLINFO_EFFECTIVE_URL, &current);
                    tr->redirectRefused =
                        RedirectRefusal(tr->method, tr->headerStatus, current ? current : tr->url,
                                        Trim(line.substr(9)));
                    if (!tr->redirectRefused.empty()) return 0;  // aborts the transfer
                }
                return n;
            });
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        // curl itself never follows https to http either.
        if (StartsWithNoCase(t->url, "https:"))
            curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    bool hasExpect = false;
    for (const HttpHeader& h : request.headers) {
        // "Name;" is curl's way to send a header with an empty value.
        std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
        // curl_slist_append copies the string, so the temporary `line` may go away, and returns
        // the list's head, which has to be stored again.
        t->headers = curl_slist_append(t->headers, line.c_str());
        if (curl_strequal(h.name.c_str(), "Expect")) hasExpect = true;
    }
    // No "Expect: 100-continue" round trip before a larger form.
    if (!hasExpect) t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    if (request.method == HttpMethod::Post && request.form.empty()) {
        // A multipart body without parts is malformed; send an empty body.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, 0L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, "");
    } else if (request.method == HttpMethod::Post) {
        t->mime = curl_mime_init(e);
        // curl_mime_data copies the value, so the form need not outlive Send.
        for (const FormField& f : request.form) {
            curl_mimepart* part = curl_mime_addpart(t->mime);
            curl_mime_name(part, f.name.c_str());
            curl_mime_data(part, f.value.data(), f.value.size());
        }
        curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }

    // Only registers the transfer; network work is driven by Poll. On failure the handle never
    // joined the multi handle, so the Transfer can be freed without removing it.
    CURLMcode mc = curl_multi_add_handle(impl_->multi, e);
    if (mc != CURLM_OK)
        return failEarly(std::string("curl_multi_add_handle: ") + curl_multi_strerror(mc));
    impl_->active.emplace(id, std::move(t));
    return id;
}

// Looks through the lists a request can be in; an unknown id does nothing. An active one must
// leave the multi handle before erase frees its easy handle.
void HttpClient::Cancel(RequestId id) {
    if (auto it = impl_->active.find(id); it != impl_->active.end()) {
        curl_multi_remove_handle(impl_->multi, it->second->easy);
        impl_->active.erase(it);
        return;
    }
    std::erase_if(impl_->failedEarly, [id](const auto& t) { return t->id == id; });
    // Only the callback is cleared, because Deliver may be in the middle of this vector and holds
    // a reference into it.
    for (auto& t : impl_->delivering) {
        if (t->id == id) t->callback = nullptr;
    }
}

void HttpClient::CancelAll() {
    for (auto& [id, t] : impl_->active)
        curl_multi_remove_handle(impl_->multi, t->easy);
    impl_->active.clear();
    impl_->failedEarly.clear();
    for (auto& t : impl_->delivering)
        t->callback = nullptr;
}

void HttpClient::Poll() {
    if (impl_->polling || !impl_->multi) return;
    impl_->polling = true;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);

    // Early failures are delivered ahead of the transfers that finished in this poll.
    std::vector<std::unique_ptr<Transfer>> done = std::move(impl_->failedEarly);
    impl_->failedEarly.clear();
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // The message belongs to curl and dies with the handle's removal.
        CURL* easy = msg->easy_handle;
        CURLcode result = msg->data.result;
        curl_multi_remove_handle(impl_->multi, easy);
        Transfer* raw = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
        // The Transfer is moved out of `active` before delivery, so a Cancel from a callback finds
        // it in `delivering`.
        auto it = raw ? impl_->active.find(raw->id) : impl_->active.end();
        if (it == impl_->active.end()) continue;
        std::unique_ptr<Transfer> t = std::move(it->second);
        impl_->active.erase(it);

        HttpResponse& r = t->response;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
        // The specific reasons come first: a refused redirect and an oversized reply both abort
        // through a callback, and curl's own text would only mention a failed write. The error
        // buffer can be empty, hence the general text as a fallback.
        if (result != CURLE_OK) {
            r.transportError = true;
            if (!t->redirectRefused.empty()) {
                r.error = "redirect refused: " + t->redirectRefused;
            } else if (t->tooBig || result == CURLE_FILESIZE_EXCEEDED) {
                r.error = "reply larger than " + std::to_string(t->maxReplyBytes) + " bytes";
            } else {
                r.error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(result);
            }
            // A partial body is dropped after a transport error, whereas a reply with status 400
            // or above keeps its body.
            r.body.clear();
        } else if (r.status >= 400) {
            r.errorStatus = true;
            r.error = "status " + std::to_string(r.status);
        }
        done.push_back(std::move(t));
    }
    // Callbacks run after curl's message queue has been read, so they can send or cancel requests
    // without disturbing that loop.
    Deliver(done);
    impl_->polling = false;
}

// Logs failures and runs the callbacks in order. Requests sent from a callback go to the other
// lists, so this vector does not grow and `t` stays valid.
void HttpClient::Deliver(std::vector<std::unique_ptr<Transfer>>& done) {
    impl_->delivering = std::move(done);
    for (size_t i = 0; i < impl_->delivering.size(); ++i) {
        Transfer& t = *impl_->delivering[i];
        if (!t.response.ok()) {
            Log::Warning(std::string("HttpClient: ") + MethodName(t.method) + " " + t.url + ": " +
                         t.response.error);
        }
        if (!t.callback) continue;  // cancelled meanwhile
        // Moved to a local so that a callback cancelling its own request does not destroy the
        // function while it runs.
        Callback callback = std::move(t.callback);
        t.callback = nullptr;
        // A standard exception from one callback is logged and the remaining requests still get
        // theirs.
        try {
            callback(t.response);
        } catch (const std::exception& ex) {
            Log::Error(std::string("HttpClient: completion of ") + t.url + " threw: " + ex.what());
        }
    }
    impl_->delivering.clear();
}

// Sleeps until curl's sockets have activity or need attention, at most `ms` milliseconds. It
// completes nothing itself; a Poll has to follow.
void HttpClient::WaitForActivity(int ms) {
    if (!impl_->multi || ms <= 0) return;
    curl_multi_poll(impl_->multi, nullptr, 0, ms, nullptr);
}

}  // namespace eng
