#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "support/TestEngine.h"
#include "support/TestImages.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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

// Only PNG and JPEG by their magic bytes reach a decoder, and the size in the
// header is checked before any pixel is made.
TEST(Texture, OnlyPngAndJpegOfABoundedSizeAreDecoded) {
    auto bytes = [](const std::string& s) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()),
                                             s.size());
    };
    std::ifstream in(std::string(TG_TEST_FIXTURES_DIR) + "/blue_4x3.jpg", std::ios::binary);
    const std::string jpeg((std::istreambuf_iterator<char>(in)), {});
    std::string error;
    auto t = Texture::Decode(bytes(jpeg), "jpeg", &error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->height(), 3);
    EXPECT_NEAR(t->GetPixel(1, 1).b, 0xcc, 8);

    // A vector image the decoder library would rasterise to any size.
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="20000"><rect )"
        R"(width="20000" height="20000"/></svg>)";
    EXPECT_FALSE(Texture::Decode(bytes(svg), "svg", &error));
    EXPECT_NE(error.find("not a PNG or JPEG"), std::string::npos) << error;

    // Within the side bound but past the pixel bound: 5000 x 5000.
    std::string png = testing_support::SolidPng(2, 2, {1, 2, 3, 4});
    for (int at : {16, 20}) {
        png[at + 2] = 0x13;
        png[at + 3] = static_cast<char>(0x88);
    }
    EXPECT_FALSE(Texture::Decode(bytes(png), "big", &error));
    EXPECT_NE(error.find("5000x5000"), std::string::npos) << error;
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

// Art from a file is decoded when its pixels are first read, may be let go
// and read again while unchanged, and keeps whatever was written to it.
TEST(Texture, FilePixelsAreReadOnUseAndReleasedOnlyWhileUnchanged) {
    testing_support::TempDir dir;
    const std::string file = (dir / "art.png").string();
    dir.Write(
        "art.png", testing_support::PngBytes(4, 2, [](int x, int y) {
            return Color32{static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y), 9, 255};
        }));
    auto t = Texture::LoadFile(file);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->height(), 2);
    EXPECT_FALSE(t->pixelsLoaded());
    EXPECT_EQ(t->GetPixel(3, 1), (Color32{180, 1, 9, 255}));
    EXPECT_TRUE(t->ReleasePixels());
    EXPECT_FALSE(t->pixelsLoaded());
    EXPECT_EQ(t->pixels()[12], 180);  // read again from the file
    t->SetPixel(0, 0, {1, 2, 3, 4});
    EXPECT_FALSE(t->ReleasePixels());
    EXPECT_EQ(t->GetPixel(0, 0), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(t->GetPixel(3, 1), (Color32{180, 1, 9, 255}));
    // Made textures have nothing to read back from.
    Texture made(eng::TextureDef{3, 3, {5, 6, 7, 8}});
    EXPECT_FALSE(made.ReleasePixels());
    EXPECT_EQ(made.GetPixel(2, 2), (Color32{5, 6, 7, 8}));
}

// A sound header over unreadable data, or a file gone by the time it is
// drawn: a logged error and magenta at the header's size, never a crash.
TEST(Texture, UnreadableFileDataIsMagentaAtTheHeaderSize) {
    testing_support::TempDir dir;
    std::string png = testing_support::SolidPng(6, 5, {1, 2, 3, 255});
    std::string broken = png.substr(0, 33) + std::string(40, 'x');
    struct Case {
        const char* name;
        std::string bytes;
        bool removeBeforeUse;
    } cases[] = {{"broken.png", broken, false}, {"gone.png", png, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write(c.name, c.bytes);
        auto t = Texture::LoadFile((dir / c.name).string());
        ASSERT_TRUE(t);
        if (c.removeBeforeUse) std::filesystem::remove(dir / c.name);
        eng::LogCapture log;
        EXPECT_EQ(t->GetPixel(5, 4), (Color32{255, 0, 255, 255}));
        EXPECT_EQ(t->width(), 6);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.name));
        EXPECT_FALSE(t->ReleasePixels());
    }
}

}  // namespace
