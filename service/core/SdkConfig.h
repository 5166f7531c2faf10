#pragma once

#include <string_view>

namespace service {

// The service layer's version, as the servers know it.
struct SdkConfig {
    static constexpr std::string_view _SDK_VERSION_FULL = "6.1.1.6";
};

}  // namespace service
