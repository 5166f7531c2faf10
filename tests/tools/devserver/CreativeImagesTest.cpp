/*
 * Checks that CreativeImages turns a file name into a PNG whose size depends on the kind of
 * creative in the name. Each picture is decoded again with the engine's texture loader, so the
 * test covers real image data and not just a non-empty reply. Names outside the scheme must give
 * nothing.
 */
#include "tools/devserver/CreativeImages.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <span>

using devserver::CreativeImages;

namespace {

// Answers the decoded texture, which the test checks for null. The error text is dropped.
std::shared_ptr<eng::Texture> Decode(const std::string& png) {
    std::string error;
    return eng::Texture::Decode(
        std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()), "t", &error);
}

TEST(CreativeImages, CreativeNamesGiveDecodablePicturesOfTheirForm) {
    struct Case {
        const char* name;
        int width;
        int height;
    };
    // The clip case expects one strip with its frames side by side: the width is the frame size
    // times the frame count, the height a single frame.
    const Case cases[] = {
        {"ad-icon-garage.png", CreativeImages::kIconSize, CreativeImages::kIconSize},
        {"ad-screen-garage.png", CreativeImages::kScreenWidth, CreativeImages::kScreenHeight},
        {"ad-banner-x.png", CreativeImages::kScreenWidth, CreativeImages::kScreenHeight},
        {"ad-clip-garage.png", CreativeImages::kClipFrameSize * CreativeImages::kClipFrames,
         CreativeImages::kClipFrameSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto png = CreativeImages::ForName(c.name);
        ASSERT_TRUE(png);
        const auto texture = Decode(*png);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
    }
    // Not creatives: the caller serves its small test image.
    for (const char* other : {"icon.png", "ad-icon-x.jpg", "ad-other-x.png", ".png", ""})
        EXPECT_FALSE(CreativeImages::ForName(other)) << other;
    // Two creatives differ.
    EXPECT_NE(*CreativeImages::ForName("ad-icon-a.png"), *CreativeImages::ForName("ad-icon-b.png"));
}

}  // namespace
