#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// The pictures of the dev server's own creatives, drawn on request so the
// game shows a real downloaded ad without art in the repository. Names with
// the prefix "ad-" are creatives (any other name is the small test image):
// - "ad-icon-<any>.png": a 128 x 128 icon (a toy car on a round badge);
// - "ad-screen-<any>.png" or "ad-banner-<any>.png": a 640 x 320 picture
//   (sky, road, car);
// - "ad-clip-<any>.png" (under /video/): the rewarded ad's clip, 8 square
//   frames of 128 pixels side by side, the car driving across.
// The colours follow from the rest of the name, so two creatives differ.
class CreativeImages {
public:
    static constexpr int kIconSize = 128;
    static constexpr int kScreenWidth = 640;
    static constexpr int kScreenHeight = 320;
    static constexpr int kClipFrames = 8;
    static constexpr int kClipFrameSize = 128;

    // Pure: the PNG for a file name, or nullopt when the name is no creative.
    static std::optional<std::string> ForName(std::string_view fileName);
};

}  // namespace devserver
