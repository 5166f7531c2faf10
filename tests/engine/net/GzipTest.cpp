/*
 * Packs and unpacks strings with the gzip wrapper: sound streams come back whole, damaged ones
 * give Corrupt, and output beyond the caller's bound gives TooLarge. A failed call must not hand
 * out partial data.
 */
#include "engine/net/Gzip.h"

#include <gtest/gtest.h>

namespace {

using eng::Gzip;

TEST(Gzip, RoundTripsIncludingEmptyAndConcatenatedMembers) {
    for (std::string text : {std::string(), std::string("{\"Q\":[]}"), std::string(100000, 'a')}) {
        auto r = Gzip::Decompress(Gzip::Compress(text), 1 << 20);
        EXPECT_EQ(r.status, Gzip::Status::Ok);
        EXPECT_EQ(r.data, text);
    }
    // A gzip stream may hold several members back to back, so decoding has to go on after the
    // first one ends and join the outputs.
    auto two = Gzip::Decompress(Gzip::Compress("ab") + Gzip::Compress("cd"), 100);
    EXPECT_EQ(two.status, Gzip::Status::Ok);
    EXPECT_EQ(two.data, "abcd");
}

TEST(Gzip, MalformedStreamsAreCorrupt) {
    std::string good = Gzip::Compress("hello hello hello");
    std::string flipped = good;
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x55);
    std::string badCrc = good;
    // A gzip member ends with a 4-byte CRC and a 4-byte length, so size - 6 is the third byte of
    // the CRC.
    badCrc[good.size() - 6] = static_cast<char>(badCrc[good.size() - 6] ^ 1);
    // The bad-method bytes need the explicit length 10, because their zeros would end a C string
    // early. Cutting 4 bytes off the end removes the length field and leaves the data and CRC
    // intact.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"plain text", "{\"A\":1}"},
        {"magic only", "\x1f\x8b"},
        {"bad method", std::string("\x1f\x8b\x07\x00\x00\x00\x00\x00\x00\x03", 10)},
        {"truncated", good.substr(0, good.size() - 4)},
        {"flipped data", flipped},
        {"bad check sum", badCrc},
        {"trailing garbage", good + "xyz"},
    };
    for (const auto& [what, bytes] : cases) {
        auto r = Gzip::Decompress(bytes, 1 << 20);
        EXPECT_EQ(r.status, Gzip::Status::Corrupt) << what;
        EXPECT_TRUE(r.data.empty()) << what;
    }
}

TEST(Gzip, OutputBoundIsExactAndStopsABomb) {
    std::string packed = Gzip::Compress(std::string(1000, 'z'));
    // The bound is inclusive: 1000 bytes fit a bound of 1000 but not one of 999.
    EXPECT_EQ(Gzip::Decompress(packed, 1000).status, Gzip::Status::Ok);
    EXPECT_EQ(Gzip::Decompress(packed, 999).status, Gzip::Status::TooLarge);
    // 64 MiB of zeros packs into about 64 KiB.
    std::string bomb = Gzip::Compress(std::string(64u << 20, '\0'));
    ASSERT_LT(bomb.size(), 200000u);
    // The bound is a sixteenth of the real output, and the small packed size gives no hint of
    // that, so it must apply to the unpacked bytes.
    auto r = Gzip::Decompress(bomb, 4u << 20);
    EXPECT_EQ(r.status, Gzip::Status::TooLarge);
    EXPECT_TRUE(r.data.empty());
}

}  // namespace
