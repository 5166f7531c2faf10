#pragma once

#include <string>
#include <string_view>

namespace eng {

// UTF-8 checks for text that comes from outside (replies, files).
class Utf8 {
public:
    static bool IsValid(std::string_view bytes);
    // The bytes as valid UTF-8: each invalid sequence (overlong, surrogate,
    // past U+10FFFF, truncated) becomes U+FFFD. Valid text comes back unchanged.
    static std::string Sanitize(std::string_view bytes);
};

}  // namespace eng
