#include "engine/render/Texture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageHeader.h"
#include "engine/scene/ResourceField.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>

namespace eng {

namespace {

std::uint32_t NextTextureId() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

// Copies any SDL surface into a texture, converting it to RGBA.
std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name, std::string* error) {
    if (surface->w > Texture::kMaxSide || surface->h > Texture::kMaxSide) {
        if (error) {
            *error = "image of " + std::to_string(surface->w) + "x" + std::to_string(surface->h) +
                     " is larger than " + std::to_string(Texture::kMaxSide) + " a side";
        }
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        if (error) *error = std::string("cannot convert pixels: ") + SDL_GetError();
        return nullptr;
    }
    TextureDef def;
    def.width = rgba->w;
    def.height = rgba->h;
    def.name = std::move(name);
    auto texture = std::make_shared<Texture>(def);
    auto out = texture->MutablePixels();
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(out.data() + y * row, src + static_cast<size_t>(y) * rgba->pitch, row);
    }
    SDL_FreeSurface(rgba);
    return texture;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data,
              size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

Texture::Texture(const TextureDef& def)
    : id_(NextTextureId()),
      width_(std::max(1, def.width)),
      height_(std::max(1, def.height)),
      name_(def.name),
      filter_(def.filter) {
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = def.fill.r;
        pixels_[i + 1] = def.fill.g;
        pixels_[i + 2] = def.fill.b;
        pixels_[i + 3] = def.fill.a;
    }
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, std::string name,
                                         std::string* error) {
    // The header decides before any decoder runs: only PNG and JPEG, and
    // never more pixels than we mean to hold.
    std::string why;
    std::optional<ImageHeader> header = ImageHeader::Read(bytes, why);
    if (!header) {
        if (error) *error = why;
        return nullptr;
    }
    if (header->width > kMaxSide || header->height > kMaxSide ||
        static_cast<std::int64_t>(header->width) * header->height > kMaxDecodedPixels) {
        if (error) {
            *error = "image of " + std::to_string(header->width) + "x" +
                     std::to_string(header->height) + " is larger than " +
                     std::to_string(kMaxSide) + " a side or " + std::to_string(kMaxDecodedPixels) +
                     " pixels";
        }
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = nullptr;
    if (rw) {
        surface =
            header->format == ImageHeader::Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
        SDL_RWclose(rw);
    }
    if (!surface) {
        if (error) *error = std::string("not a readable image: ") + IMG_GetError();
        return nullptr;
    }
    // The decoder must have read the size the header claimed.
    if (surface->w != header->width || surface->h != header->height) {
        if (error) *error = "the image's size differs from its header";
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto texture = FromSurface(surface, std::move(name), error);
    SDL_FreeSurface(surface);
    return texture;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& file, std::string* error) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        if (error) *error = std::string("not a readable image: ") + IMG_GetError();
        return nullptr;
    }
    auto texture = FromSurface(surface, file, error);
    SDL_FreeSurface(surface);
    return texture;
}

std::shared_ptr<Texture> Texture::MakePlaceholder(std::string name) {
    TextureDef def;
    def.width = 64;
    def.height = 64;
    def.fill = {255, 0, 255, 255};
    def.filter = FilterMode::Point;
    def.name = std::move(name);
    auto texture = std::make_shared<Texture>(def);
    texture->placeholder_ = true;
    return texture;
}

void Texture::SetFilter(FilterMode filter) {
    if (filter_ == filter) return;
    filter_ = filter;
    MarkDirty();
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    MarkDirty();
}

bool Texture::SetPixels(std::span<const std::uint8_t> rgba) {
    if (rgba.size() != pixels_.size()) {
        Log::Error("Texture: SetPixels: '" + name_ + "' needs " + std::to_string(pixels_.size()) +
                   " bytes, got " + std::to_string(rgba.size()));
        return false;
    }
    std::copy(rgba.begin(), rgba.end(), pixels_.begin());
    MarkDirty();
    return true;
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    return eng::EncodePng(width_, height_, pixels_);
}

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("EncodePng: pixel data does not match " + std::to_string(width) + "x" +
                   std::to_string(height));
        return {};
    }
    // Filter type 0 on every row: simple and byte-for-byte reproducible.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((row + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + y * row, rgba.begin() + (y + 1) * row);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
        Z_OK) {
        Log::Error("EncodePng: compression failed");
        return {};
    }
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    PutU32(ihdr, static_cast<std::uint32_t>(width));
    PutU32(ihdr, static_cast<std::uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
    PutChunk(out, "IHDR", ihdr.data(), ihdr.size());
    PutChunk(out, "IDAT", packed.data(), packedSize);
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

bool WritePng(const std::string& file, int width, int height, std::span<const std::uint8_t> rgba) {
    auto bytes = EncodePng(width, height, rgba);
    if (bytes.empty()) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        Log::Error("WritePng: cannot write " + file);
        return false;
    }
    return true;
}

bool FieldTraits<std::shared_ptr<Texture>>::Load(const nlohmann::json& j,
                                                 std::shared_ptr<Texture>& out, LoadContext& ctx,
                                                 std::string& why) {
    return LoadResourceField(j, out, ctx, why, "a texture", &Graphics::LoadTexture);
}

}  // namespace eng
