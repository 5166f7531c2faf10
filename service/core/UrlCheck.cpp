#include "service/core/UrlCheck.h"

namespace service {

namespace {

bool CleanText(std::string_view url) {
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) return false;  // whitespace and control characters
    }
    return !url.empty();
}

// "scheme://" followed by at least one character of a host.
bool HasSchemeAndHost(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme) return false;
    const char first = url[scheme.size()];
    return first != '/' && first != '?' && first != '#';
}

}  // namespace

bool UrlCheck::IsWebUrl(std::string_view url) {
    return CleanText(url) &&
           (HasSchemeAndHost(url, "http://") || HasSchemeAndHost(url, "https://"));
}

bool UrlCheck::IsStoreOrWebUrl(std::string_view url) {
    return IsWebUrl(url) || (CleanText(url) && HasSchemeAndHost(url, "market://"));
}

}  // namespace service
