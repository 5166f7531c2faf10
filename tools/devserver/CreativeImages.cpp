/*
 * Turns a file name into a PNG drawn in memory, reading no files and keeping no state between
 * calls. The name's prefix selects an icon, a wide scene or a strip of frames, and a hash of the
 * name without its extension selects the car's colour, so the same name gives the same picture.
 * Each drawer paints plain shapes onto a canvas from back to front and hands the finished pixels
 * to the PNG encoder.
 */
#include "tools/devserver/CreativeImages.h"

#include "tools/devserver/PngImage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace devserver {
namespace {

using Pixels = std::vector<std::uint32_t>;

// Pixels are stored row by row as 0xRRGGBBAA. Drawing overwrites what is there without blending,
// so the order of calls decides what ends up in front.
struct Canvas {
    int width;
    int height;
    Pixels pixels;

    Canvas(int w, int h, std::uint32_t fill)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    // Points outside the canvas are dropped, which lets shapes hang over an edge. Without the
    // check, x = -1 would land at the end of the row above.
    void Set(int x, int y, std::uint32_t c) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[static_cast<std::size_t>(y) * width + x] = c;
    }
    void Rect(int x0, int y0, int w, int h, std::uint32_t c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                Set(x, y, c);
    }
    void Disc(int cx, int cy, int r, std::uint32_t c) {
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Set(x, y, c);
    }
    // Top to bottom from `top` to `bottom` over rows y0..y1.
    void Gradient(int y0, int y1, std::uint32_t top, std::uint32_t bottom) {
        for (int y = y0; y < y1; ++y) {
            // The divisor is the row count less one, so the last row gets exactly the bottom
            // colour: with rows 0 to 239, row 239 gives 239 * 255 / 239 = 255. The max avoids
            // dividing by zero for a single row.
            const int t = (y - y0) * 255 / std::max(1, y1 - y0 - 1);
            std::uint32_t c = 0xff;
            for (int shift = 24; shift >= 8; shift -= 8) {
                const int a = static_cast<int>((top >> shift) & 0xff);
                const int b = static_cast<int>((bottom >> shift) & 0xff);
                // The channels are signed here because b - a is negative when a channel gets
                // darker on the way down.
                c |= static_cast<std::uint32_t>(a + (b - a) * t / 255) << shift;
            }
            Rect(0, y, width, 1, c);
        }
    }
};

// 32-bit FNV-1a, where the multiplication wraps by design. The cast gives bytes above 127 the same
// value whether char is signed or not.
std::uint32_t Hash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char ch : text)
        h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    return h;
}

// A body colour from the name: bright and saturated.
std::uint32_t BodyColour(std::string_view name) {
    static constexpr std::uint32_t kColours[] = {0xe8423aff, 0x2f80edff, 0xf2c94cff,
                                                 0x27ae60ff, 0x9b51e0ff, 0xf2994aff};
    // The index depends on the number of colours, so adding or removing one can change the colour
    // of existing names.
    return kColours[Hash(name) % (sizeof(kColours) / sizeof(kColours[0]))];
}

// A toy car with its left end at x, wheels on `ground`, `unit` pixels a step.
void Car(Canvas& c, int x, int ground, int unit, std::uint32_t body) {
    constexpr std::uint32_t kWindow = 0xcfe8ffff;
    constexpr std::uint32_t kTyre = 0x222222ff;
    constexpr std::uint32_t kHub = 0xbbbbbbff;
    // The car is 12 units wide and 8 high. The wheels are painted last to cover the body's lower
    // edge; their centres lie 2 units up with a radius of 2 units, so they just touch the ground.
    c.Rect(x, ground - 5 * unit, 12 * unit, 3 * unit, body);            // body
    c.Rect(x + 3 * unit, ground - 8 * unit, 6 * unit, 3 * unit, body);  // cabin
    c.Rect(x + 4 * unit, ground - 7 * unit, 2 * unit, 2 * unit, kWindow);
    c.Rect(x + 7 * unit, ground - 7 * unit, unit + unit / 2, 2 * unit, kWindow);
    for (int wheel : {3, 9}) {
        c.Disc(x + wheel * unit, ground - 2 * unit, 2 * unit, kTyre);
        c.Disc(x + wheel * unit, ground - 2 * unit, unit, kHub);
    }
}

void Scene(Canvas& c, int carX, std::uint32_t body) {
    // Sizes follow from the height, so one scene serves both formats: a height of 320 puts the
    // road at 240 and makes a car unit 13 pixels, a height of 128 gives 96 and 5.
    const int road = c.height * 3 / 4;
    c.Gradient(0, road, 0x7ec8f5ff, 0xdff3ffff);
    c.Rect(0, road, c.width, c.height - road, 0x555a60ff);
    // The step is a quarter of the height, so a canvas under 4 pixels high would never leave this
    // loop.
    for (int x = 0; x < c.width; x += c.height / 4)
        c.Rect(x, road + (c.height - road) / 2, c.height / 8, std::max(1, c.height / 64),
               0xf5f5f5ff);
    c.Disc(c.width - c.height / 4, c.height / 5, c.height / 10, 0xffe066ff);  // sun
    Car(c, carX, road + c.height / 16, c.height / 24, body);
}

std::string Icon(std::string_view name) {
    const int n = CreativeImages::kIconSize;
    Canvas c(n, n, 0x00000000);
    // The discs have radii 62 and 56, which leaves a 6 pixel rim. The corners keep the transparent
    // fill.
    c.Disc(n / 2, n / 2, n / 2 - 2, 0xfff4d6ff);
    c.Disc(n / 2, n / 2, n / 2 - 8, 0x7ec8f5ff);
    // Half the car's 12 units is subtracted to centre it: with n = 128 a unit is 6 pixels, so the
    // car runs from x = 28 to 100.
    Car(c, n / 2 - 6 * (n / 20), n * 2 / 3, n / 20, BodyColour(name));
    return PngImage::Encode(n, n, c.pixels);
}

std::string Screen(std::string_view name) {
    Canvas c(CreativeImages::kScreenWidth, CreativeImages::kScreenHeight, 0);
    Scene(c, c.width / 3, BodyColour(name));
    return PngImage::Encode(c.width, c.height, c.pixels);
}

std::string Clip(std::string_view name) {
    const int n = CreativeImages::kClipFrameSize;
    const int frames = CreativeImages::kClipFrames;
    Canvas strip(n * frames, n, 0);
    for (int f = 0; f < frames; ++f) {
        // Each frame has its own canvas, so a car that hangs over the edge is cut off there and
        // doesn't spill into the neighbouring frame.
        Canvas frame(n, n, 0);
        // The car moves 16 pixels a frame, from x = -32 in frame 0 to x = 80 in frame 7, so it
        // enters and leaves partly hidden.
        Scene(frame, f * n / frames - n / 4, BodyColour(name));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                strip.Set(f * n + x, y, frame.pixels[static_cast<std::size_t>(y) * n + x]);
    }
    return PngImage::Encode(strip.width, strip.height, strip.pixels);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::optional<std::string> CreativeImages::ForName(std::string_view fileName) {
    constexpr std::string_view kExt = ".png";
    // The length test comes first because the subtraction would wrap for a name shorter than the
    // extension. It also refuses a bare ".png".
    if (fileName.size() <= kExt.size() || fileName.substr(fileName.size() - kExt.size()) != kExt)
        return std::nullopt;
    const std::string_view name = fileName.substr(0, fileName.size() - kExt.size());
    if (StartsWith(name, "ad-icon-")) return Icon(name);
    if (StartsWith(name, "ad-screen-") || StartsWith(name, "ad-banner-")) return Screen(name);
    if (StartsWith(name, "ad-clip-")) return Clip(name);
    return std::nullopt;
}

}  // namespace devserver
