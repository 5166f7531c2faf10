#include "engine/render/Texture.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

using eng::Color32;
using eng::Texture;

TEST(Texture, PngRoundTripKeepsEveryPixel) {
    std::string png = testing_support::PngBytes(5, 3, [](int x, int y) {
        return Color32{static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100), 7,
                       static_cast<std::uint8_t>(255 - x)};
    });
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(png.data()),
                                        png.size());
    auto t = Texture::Decode(bytes, "t");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 5);
    EXPECT_EQ(t->height(), 3);
    EXPECT_EQ(t->GetPixel(4, 2), (Color32{200, 200, 7, 251}));
    EXPECT_EQ(t->GetPixel(0, 0), (Color32{0, 0, 7, 255}));
    // Encoding the decoded pixels gives the same file again.
    auto again = t->EncodePng();
    EXPECT_EQ(std::string(again.begin(), again.end()), png);
}

TEST(Texture, BadBytesAreRefused) {
    std::string error;
    const std::uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(Texture::Decode(junk, "junk", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Texture::Decode({}, "empty", &error));
    // A header claiming a huge image is refused before decoding.
    std::string png = testing_support::SolidPng(2, 2, {1, 2, 3, 4});
    png[16] = 0x00;
    png[17] = 0x01;  // width 65538
    std::span<const std::uint8_t> huge(reinterpret_cast<const std::uint8_t*>(png.data()),
                                       png.size());
    error.clear();
    EXPECT_FALSE(Texture::Decode(huge, "huge", &error));
    EXPECT_NE(error.find("larger"), std::string::npos);
}

TEST(Texture, WritesMarkDirtyUntilUploaded) {
    Texture t(eng::TextureDef{4, 4});
    EXPECT_TRUE(t.dirty());  // never uploaded
    t.ClearDirty();
    EXPECT_FALSE(t.dirty());
    t.SetPixel(1, 1, {1, 2, 3, 4});
    EXPECT_TRUE(t.dirty());
    EXPECT_EQ(t.GetPixel(1, 1), (Color32{1, 2, 3, 4}));
    t.ClearDirty();
    t.SetPixel(9, 9, {1, 1, 1, 1});  // outside: ignored
    EXPECT_FALSE(t.dirty());
    EXPECT_EQ(t.GetPixel(-1, 0), Color32{});
    std::vector<std::uint8_t> wrong(3);
    EXPECT_FALSE(t.SetPixels(wrong));
    EXPECT_FALSE(t.dirty());
    EXPECT_EQ(t.GetPixel(1, 1), (Color32{1, 2, 3, 4}));
}

TEST(Texture, IdsAreUniqueAndStable) {
    Texture a(eng::TextureDef{}), b(eng::TextureDef{});
    EXPECT_NE(a.id(), b.id());
    auto id = a.id();
    a.SetPixel(0, 0, {9, 9, 9, 9});
    EXPECT_EQ(a.id(), id);
}

}  // namespace
