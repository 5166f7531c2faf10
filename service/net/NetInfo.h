#pragma once

#include "engine/net/HttpClient.h"
#include "service/net/Commands.h"

#include <any>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace service {

// A reply callback: the reply text ("" on failure) and the request's extra value.
using DL_OnReceive = std::function<void(const std::string& _onReceive, const std::any& _object)>;

// Form fields in the order added; names may repeat.
using PostParams = std::vector<eng::FormField>;

// One request of the pipeline.
struct NetInfo {
    DL_OnReceive mDL_onReceive;
    std::any m_objectExtra;  // handed back to the callback unchanged
    std::string m_urlRequest;
    PostParams ml_postParams;
    Commands::E me_netCommand = Commands::_ORVANT_INIT;
    // When set, the exchange (and a reserve download that follows it) ends by
    // then: a tighter time-out than the settings' for this request.
    std::optional<std::chrono::steady_clock::time_point> m_deadline;

    // URL: base + ("/api" when isApi) + the command's path + the
    // authentication suffix of the pipeline.
    NetInfo(DL_OnReceive onReceive, std::any extra, PostParams params, Commands::E command,
            std::string_view baseUrl, bool isApi);
    // A custom-events request: its URL is used as given.
    NetInfo(DL_OnReceive onReceive, PostParams params, std::string urlEvents);

    // Turns a failed init request into the reserve download (a GET of `url`).
    void SetReserve(std::string url);

    bool IsGet() const { return me_netCommand == Commands::_ORVANT_RESERVE; }
};

}  // namespace service
