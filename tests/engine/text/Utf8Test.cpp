/*
 * Checks that sanitizing keeps well-formed UTF-8 byte for byte and puts one U+FFFD in place of
 * each rejected byte, so a three-byte surrogate gives three marks, not one.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, ValidTextIsUnchangedAndInvalidBytesBecomeReplacements) {
    const std::string kRep = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"\xD0\x9F\xD1\x80\xD0\xB8", "\xD0\x9F\xD1\x80\xD0\xB8"},  // Cyrillic
        {"\xF0\x9F\x9A\x97", "\xF0\x9F\x9A\x97"},                  // 4-byte
        {"a\xFF"
         "b",
         "a" + kRep + "b"},
        {"\xC0\xAF", kRep + kRep},                        // overlong '/'
        {"\xED\xA0\x80", kRep + kRep + kRep},             // surrogate
        {"\xF4\x90\x80\x80", kRep + kRep + kRep + kRep},  // past U+10FFFF
        {"ab\xE2\x82", "ab" + kRep + kRep},               // truncated at the end
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(eng::Utf8::Sanitize(in), out);
        // The result must pass the validator too, which ties the two functions to the same idea of
        // valid text.
        EXPECT_TRUE(eng::Utf8::IsValid(eng::Utf8::Sanitize(in)));
    }
}

}  // namespace
