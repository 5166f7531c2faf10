/*
 * Feeds byte buffers built in memory to ImageHeader::Read and checks that the size comes back for
 * PNG and JPEG, and that other input gives no header but a reason. The PNG variants are one real
 * encoded image with single header bytes overwritten, while the JPEGs are assembled by hand up to
 * the frame header. One table holds the cases, and a single loop runs them.
 */
#include "engine/render/ImageHeader.h"

#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::ImageHeader;
using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// A JPEG's first segments: start of image, an APP0 segment, then a frame
// header of the given kind and size (nothing after it is read).
Bytes Jpeg(std::uint8_t frame, int width, int height) {
    // The APP0 length of 6 counts its own two bytes plus the four letters, so a reader that skips
    // by length lands exactly on the frame marker appended below.
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F'};
    // Height comes before width, each high byte first: 640 x 480 is stored as 01 E0 02 80.
    Bytes sof = {0xFF,
                 frame,
                 0x00,
                 0x11,
                 0x08,
                 static_cast<std::uint8_t>(height >> 8),
                 static_cast<std::uint8_t>(height),
                 static_cast<std::uint8_t>(width >> 8),
                 static_cast<std::uint8_t>(width),
                 0x03};
    b.insert(b.end(), sof.begin(), sof.end());
    return b;
}

TEST(ImageHeader, OnlyPngAndJpegAreReadAndTheSizeComesFromTheHeader) {
    Bytes png = Of(testing_support::SolidPng(5, 3, {1, 2, 3, 4}));
    // The edits below write at offsets 12 to 19. In a PNG the IHDR name sits at 12, the width at
    // 16 to 19 and the height at 20 to 23.
    ASSERT_GT(png.size(), 24u);
    Bytes zeroWide = png;
    zeroWide[19] = 0;  // width 5 becomes 0
    Bytes hugePng = png;
    hugePng[16] = 0x7F;  // width 2^31 - 1 and more
    Bytes noIhdr = png;
    noIhdr[12] = 'X';
    Bytes cutJpeg = Jpeg(0xC0, 1, 1);
    // Drops the component count and both width bytes, leaving the height as the last thing in the
    // buffer.
    cutJpeg.resize(cutJpeg.size() - 3);
    Bytes fill = Jpeg(0xC2, 640, 480);
    fill.insert(fill.begin() + 2, 0xFF);  // a fill byte before a marker
    struct Case {
        const char* what;
        Bytes bytes;
        bool ok;
        int width, height;
    };
    const Case cases[] = {
        {"png", png, true, 5, 3},
        {"png truncated", Bytes(png.begin(), png.begin() + 20), false, 0, 0},
        {"png without IHDR", noIhdr, false, 0, 0},
        {"png of no pixels", zeroWide, false, 0, 0},
        {"png claiming 2^31 wide", hugePng, true, 0x7F000005, 3},
        {"baseline jpeg", Jpeg(0xC0, 640, 480), true, 640, 480},
        {"progressive jpeg with fill", fill, true, 640, 480},
        {"jpeg with its height given later", Jpeg(0xC0, 640, 0), false, 0, 0},
        {"jpeg truncated in the frame", cutJpeg, false, 0, 0},
        {"jpeg with a scan before any frame",
         {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 1, 2},
         false,
         0,
         0},
        {"svg", Of(R"(<svg xmlns="http://www.w3.org/2000/svg" width="99999" height="99999"/>)"),
         false, 0, 0},
        {"gif", Of("GIF89a\x01\x00\x01\x00"), false, 0, 0},
        {"bmp", Of("BM\x36\x00\x00\x00"), false, 0, 0},
        {"empty", {}, false, 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        auto h = ImageHeader::Read(c.bytes, error);
        EXPECT_EQ(h.has_value(), c.ok) << c.what << ": " << error;
        // Sizes are compared only when a header was both expected and returned. Otherwise the
        // error must hold text, and it starts empty in each pass, so no earlier message can
        // satisfy the check.
        if (h && c.ok) {
            EXPECT_EQ(h->width, c.width) << c.what;
            EXPECT_EQ(h->height, c.height) << c.what;
        } else {
            EXPECT_FALSE(error.empty()) << c.what;
        }
    }
}

}  // namespace
