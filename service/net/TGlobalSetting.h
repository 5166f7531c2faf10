#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace service {

// The global settings of the init reply ("G").
struct TGlobalSetting {
    std::string P;   // base URL of cross-promotion images
    std::string RD;  // base URL of cross-promotion click targets
    std::string V;   // base URL of cross-promotion videos
    int SessionPeriod = 0;
    float Banner_IO_Screen_H = 0;
    float Banner_IO_Screen_W = 0;
    float Banner_Icon_H = 0;
    float Banner_Screen_H = 0;
    float Banner_Screen_W = 0;
    float Inter_Icon_H = 0;
    float Inter_Screen_H = 0;
    float Inter_Screen_W = 0;

    // Throws ReplyJson::Error for a field of the wrong type.
    static TGlobalSetting FromJson(const nlohmann::json& o);

    // Session period (stored as at least 10), the base URLs that are not
    // empty, then the banner and interstitial sizes.
    void Apply() const;
};

}  // namespace service
