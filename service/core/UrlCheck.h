#pragma once

#include <string_view>

namespace service {

// What the service layer accepts as a URL it will open or download, when the
// URL comes from the server or from settings: absolute http or https with a
// host, or (for store links) the store's own scheme; never whitespace or
// control characters. Anything else is logged and ignored by the caller.
struct UrlCheck {
    static bool IsWebUrl(std::string_view url);
    // A web URL or a "market://" store link.
    static bool IsStoreOrWebUrl(std::string_view url);
};

}  // namespace service
