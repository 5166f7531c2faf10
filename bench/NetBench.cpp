// The request pipeline's cost per request against a raw curl transfer of the
// same form to the same loopback server (the protocol dev server).
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "service/core/DevInfo.h"
#include "service/core/dbLocal.h"
#include "service/net/NetRequest.h"
#include "support/TestEngine.h"
#include "tools/devserver/DevServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

namespace {

class BenchHost : public eng::Behaviour {};

constexpr const char* kPath = "/events/api/ETAdLoaded";

// The pipeline over a fresh engine, its device data answered.
struct Pipeline {
    // The server must be started first, because its base address is read here. The members are
    // built before this body runs, so the engine is ready for the host object.
    explicit Pipeline(const devserver::DevServer& server) {
        host = engine->CreateObject("ZeloCenter")->AddComponent<BenchHost>();
        service::dbLocal::Create();
        service::DevInfo::Create("com.toygarage.bench", service::EStoreType::_GOOGLE_PLAY);
        service::DevInfo::_thisW()->OnCreate(1, "bench-client", "OS 13", "42");
        service::NetRequestDef def;
        def.sequenceHost = host;
        def.settings.PointAllAt(server.BaseUrl());
        def.settings.accountId = "acc";
        def.settings.token = "tok";
        service::NetRequest::Create(std::move(def));
    }
    testing_support::TestEngine engine;
    // Points at a component on an object of the engine above; not owned here.
    BenchHost* host = nullptr;
};

// One queued ad event, sent and answered, frame by frame (zero-length frames).
void BM_PipelineAdEvent(benchmark::State& state) {
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    devserver::DevServer server;
    server.Start();
    {
        // The inner scope ends the pipeline and its engine before the server goes away.
        Pipeline p(server);
        auto& net = *service::NetRequest::Instance();
        for (auto _ : state) {
            net.SendEventLoaded(service::EAdNetworkType::_ADMOB, service::EAdUnitType::_BANNER, 2,
                                "ad-1");
            // Sending leaves the event in the queue, so frames are stepped until it empties. The
            // wait is skipped once the queue is empty, so a finished request adds no idle time.
            while (net.QueueSize() > 0) {
                p.engine.Step(0);
                if (net.QueueSize() > 0) p.engine->http().WaitForActivity(1);
            }
            // Drops the server's recorded requests now and then, so they do not pile up over a
            // long run.
            if (server.RequestCount() > 10000) server.ClearRequests();
        }
    }
    eng::Log::SetMinLevel(eng::LogLevel::Info);
}
// Wall-clock time is used because much of a request is spent waiting, which CPU time would leave
// out.
BENCHMARK(BM_PipelineAdEvent)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same form (as the pipeline built it) with curl's easy interface, one
// reused handle, blocking.
void BM_RawCurlAdEvent(benchmark::State& state) {
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    devserver::DevServer server;
    server.Start();
    service::PostParams form;
    std::string url;
    {
        // The pipeline lives just long enough to build the form. The copy is kept, and no engine
        // runs during the timed transfers.
        Pipeline p(server);
        auto& net = *service::NetRequest::Instance();
        form = net.SendEventDefault(service::EAdNetworkType::_ADMOB, 2, "ad-1",
                                    service::EAdUnitType::_BANNER);
        url = server.BaseUrl() + std::string("/events") + "/api/ETAdLoaded" +
              service::NetBase::_AUTH_TOKEN;
    }
    CURL* curl = curl_easy_init();
    // In curl's header syntax a trailing semicolon sends the header with an empty value, while a
    // bare colon removes it. Without Expect, curl does not pause for a go-ahead before sending the
    // body. Curl does not copy the list, so it is freed after the last transfer.
    curl_slist* headers = curl_slist_append(nullptr, "Accept-Encoding;");
    headers = curl_slist_append(headers, "Expect:");
    std::string reply;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // The unary plus turns the lambda into a plain function pointer, which the variadic setopt
    // call needs. Returning any count other than s * n would make curl abort the transfer.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* d, size_t s, size_t n, void* out) -> size_t {
            static_cast<std::string*>(out)->append(d, s * n);
            return s * n;
        });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    for (auto _ : state) {
        // The form is rebuilt inside the timed loop, so its cost is part of the result.
        curl_mime* mime = curl_mime_init(curl);
        for (const auto& f : form) {
            curl_mimepart* part = curl_mime_addpart(mime);
            curl_mime_name(part, f.name.c_str());
            // The length is passed explicitly, so a value holding zero bytes is sent whole.
            curl_mime_data(part, f.value.data(), f.value.size());
        }
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
        reply.clear();
        if (curl_easy_perform(curl) != CURLE_OK) state.SkipWithError("transfer failed");
        // The handle only refers to the form, so it can be freed only once the transfer is over.
        curl_mime_free(mime);
        if (server.RequestCount() > 10000) server.ClearRequests();
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    eng::Log::SetMinLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_RawCurlAdEvent)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
