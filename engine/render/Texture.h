#pragma once

#include "engine/core/Math.h"
#include "engine/scene/FieldLoad.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Surface;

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
//
// A PNG file is decoded when its pixels are first needed (its size comes
// from the header), and an unchanged file's pixels may be let go again once
// the renderer has its own copy (ReleasePixels): the next read decodes the
// file again. Most art is then decoded only when drawn, and held once.
class Texture {
public:
    explicit Texture(const TextureDef& def);
    ~Texture();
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
    // Reads a PNG or JPEG file; null and `error` set on failure. A PNG with a
    // sound header is decoded on first use; if its data turn out unreadable
    // then, that is logged and the texture is magenta at the header's size.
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
    std::span<const std::uint8_t> pixels() const;
    // Replaces every pixel; refused (logged, pixels kept) when the size is wrong.
    bool SetPixels(std::span<const std::uint8_t> rgba);
    // Direct access for bulk painting; call MarkDirty after writing.
    std::span<std::uint8_t> MutablePixels();
    void MarkDirty() { ++version_; }

    // Lets go of the CPU pixels when they can be read again from their file
    // (loaded from one and never written since); answers whether it did.
    // A cache drop, so callable on a const texture: the pixels read the same.
    bool ReleasePixels() const;
    // Whether the pixels are in memory now.
    bool pixelsLoaded() const { return data_ != nullptr; }

    // Counts every change; the renderer compares it with what it uploaded.
    std::uint64_t version() const { return version_; }
    bool dirty() const { return version_ != uploadedVersion_; }
    void ClearDirty() { uploadedVersion_ = version_; }

    // PNG file bytes of the current pixels; empty on failure (logged).
    std::vector<std::uint8_t> EncodePng() const;

private:
    struct Lazy {};
    Texture(Lazy, int width, int height, std::string file);
    size_t byteSize() const { return static_cast<size_t>(width_) * height_ * 4; }
    // Takes a decoded image as the pixels: kept as it is when already RGBA,
    // converted once otherwise. False (surface freed) when that fails.
    bool Adopt(SDL_Surface* surface, std::string* error) const;
    void FreePixels() const;
    // Decodes the file the first time pixels are needed.
    void EnsurePixels() const;
    // About to be written: decoded, and no longer to be read back from a file.
    void Edit();

    std::uint32_t id_;
    int width_;
    int height_;
    std::string name_;
    FilterMode filter_;
    bool placeholder_ = false;
    // The file the pixels are read from again while unchanged; empty for
    // made and written textures.
    std::string file_;
    // The pixel memory: our own buffer, or the decoder's surface taken over.
    mutable std::uint8_t* data_ = nullptr;
    mutable std::unique_ptr<std::uint8_t[]> owned_;
    mutable SDL_Surface* surface_ = nullptr;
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
