#pragma once

#include "engine/core/Math.h"
#include "engine/scene/FieldLoad.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

// One pixel as stored: 8 bits per channel, not premultiplied.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c) {
        return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

enum class FilterMode { Point, Bilinear };

// What a new texture is made of.
struct TextureDef {
    int width = 1;
    int height = 1;
    Color32 fill{0, 0, 0, 0};
    FilterMode filter = FilterMode::Bilinear;
    std::string name;  // for log lines; the resource path when loaded
};

// An RGBA image kept on the CPU. Pixels are rows from the top row down, so
// (0, 0) is the top-left pixel, as in image files. Every write marks the
// texture dirty; the renderer uploads it before the next draw that uses it.
// The id is unique in the process and never reused (the painter hands it out
// as the texture's native handle).
class Texture {
public:
    explicit Texture(const TextureDef& def);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Images wider or taller than this are refused (a downloaded image must
    // not take the memory of the whole game).
    static constexpr int kMaxSide = 8192;

    // A decoded download holds at most this many pixels (64 MiB of RGBA).
    static constexpr std::int64_t kMaxDecodedPixels = 4096 * 4096;

    // Decodes PNG or JPEG bytes (a downloaded image); null and `error` set
    // when the bytes are not a PNG or JPEG by their magic bytes, or the size
    // in their header is larger than kMaxSide a side or kMaxDecodedPixels,
    // which is checked before anything is decoded.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, std::string name,
                                           std::string* error = nullptr);
    // Reads a PNG or JPEG file; null and `error` set on failure.
    static std::shared_ptr<Texture> LoadFile(const std::string& file, std::string* error = nullptr);
    // The magenta stand-in for a texture that could not be loaded.
    static std::shared_ptr<Texture> MakePlaceholder(std::string name);

    std::uint32_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    bool placeholder() const { return placeholder_; }
    FilterMode filter() const { return filter_; }
    void SetFilter(FilterMode filter);

    // Out-of-range reads answer a clear pixel; out-of-range writes are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    // width * height * 4 bytes, RGBA, top row first.
    std::span<const std::uint8_t> pixels() const { return pixels_; }
    // Replaces every pixel; refused (logged, pixels kept) when the size is wrong.
    bool SetPixels(std::span<const std::uint8_t> rgba);
    // Direct access for bulk painting; call MarkDirty after writing.
    std::span<std::uint8_t> MutablePixels() { return pixels_; }
    void MarkDirty() { ++version_; }

    // Counts every change; the renderer compares it with what it uploaded.
    std::uint64_t version() const { return version_; }
    bool dirty() const { return version_ != uploadedVersion_; }
    void ClearDirty() { uploadedVersion_ = version_; }

    // PNG file bytes of the current pixels; empty on failure (logged).
    std::vector<std::uint8_t> EncodePng() const;

private:
    std::uint32_t id_;
    int width_;
    int height_;
    std::string name_;
    FilterMode filter_;
    bool placeholder_ = false;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    std::uint64_t uploadedVersion_ = 0;
};

// Scene data names a texture by resource path ("Decor/Star"); null clears it.
template <>
struct FieldTraits<std::shared_ptr<Texture>> {
    static bool Load(const nlohmann::json& j, std::shared_ptr<Texture>& out, LoadContext& ctx,
                     std::string& why);
};

// Writes RGBA pixels (top row first) as a PNG file; false on failure.
bool WritePng(const std::string& file, int width, int height, std::span<const std::uint8_t> rgba);
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace eng
