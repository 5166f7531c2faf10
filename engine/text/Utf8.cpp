/*
 * Validates UTF-8 one sequence at a time and replaces what is invalid. Both public methods step
 * through the bytes with the same helper, so whatever Sanitize returns passes IsValid.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace eng {
namespace {

// Length of the valid sequence starting at `i`, or 0 when it is invalid.
size_t ValidSequenceLength(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<std::uint8_t>(s[k]); };
    std::uint8_t b0 = byte(i);
    if (b0 < 0x80) return 1;
    size_t len;
    std::uint32_t cp;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0Fu;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07u;
    } else {
        return 0;
    }
    // Checked before the loop so that no continuation byte is read past the end.
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        std::uint8_t b = byte(i + k);
        if ((b & 0xC0) != 0x80) return 0;
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3Fu);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return 0;  // overlong
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;                            // surrogate
    if (cp > 0x10FFFF) return 0;
    return len;
}

}  // namespace

bool Utf8::IsValid(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        size_t len = ValidSequenceLength(bytes, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string Utf8::Sanitize(std::string_view bytes) {
    if (IsValid(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (size_t i = 0; i < bytes.size();) {
        size_t len = ValidSequenceLength(bytes, i);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            // Moves on by one byte only, so a good character after a broken start survives: E2 82
            // 41 becomes two U+FFFD and then 'A'.
            ++i;
        } else {
            out.append(bytes.substr(i, len));
            i += len;
        }
    }
    return out;
}

}  // namespace eng
