#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// gzip streams (RFC 1952) in memory.
class Gzip {
public:
    enum class Status { Ok, Corrupt, TooLarge };
    struct Result {
        Status status = Status::Corrupt;
        std::string data;  // empty unless Ok
    };

    // True when the bytes begin with the gzip magic (1f 8b).
    static bool HasMagic(std::string_view bytes);
    // Inflates every member of the stream. Anything but a complete stream
    // (bad header, bad data, bad check sum, truncated, trailing bytes) is
    // Corrupt; more than maxOutput bytes of output is TooLarge.
    static Result Decompress(std::string_view bytes, std::size_t maxOutput);
    static std::string Compress(std::string_view bytes);
};

}  // namespace eng
