/*
 * Holds RGBA textures in memory, decodes them from files or bytes, and writes them out as PNG. A
 * texture loaded from a file keeps its path, so its pixels can be decoded on first use, released,
 * and decoded again. Calls that change pixels clear the path, because reading the file again would
 * lose the change. The rule that ties this together is that a usable texture without pixels has a
 * path to read them from. The cached pixels can change behind const methods, so even reading a
 * pixel may decode a file.
 */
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

// Atomic and counting from 1, so ids do not repeat between threads until the 32-bit counter wraps.
std::uint32_t NextTextureId() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

std::string TooLarge(int w, int h) {
    return "image of " + std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
           std::to_string(Texture::kMaxSide) + " a side";
}

// The size in a PNG file's header, or false when the file does not start
// as a PNG with a sane size (it is then decoded at once, for a clear error).
bool PngFileSize(const std::string& file, int& w, int& h) {
    static constexpr std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::uint8_t b[24];
    std::ifstream in(file, std::ios::binary);
    // These 24 bytes are the 8 byte signature, the length and type of the first chunk, then width
    // at offset 16 and height at 20. A shorter file fails the read.
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    if (!std::equal(kSig, kSig + 8, b) || !std::equal(b + 12, b + 16, "IHDR")) return false;
    auto u32 = [&](size_t i) {
        // PNG stores numbers with the high byte first: 00 00 05 00 is 5 * 256 = 1280.
        return (std::uint32_t{b[i]} << 24) | (std::uint32_t{b[i + 1]} << 16) |
               (std::uint32_t{b[i + 2]} << 8) | b[i + 3];
    };
    const std::uint32_t uw = u32(16), uh = u32(20);
    // Compared while unsigned, so a huge value cannot turn negative in the conversion to int and
    // pass the limit.
    if (uw == 0 || uh == 0 || uw > static_cast<std::uint32_t>(Texture::kMaxSide) ||
        uh > static_cast<std::uint32_t>(Texture::kMaxSide)) {
        return false;
    }
    w = static_cast<int>(uw);
    h = static_cast<int>(uh);
    return true;
}

// The fastest deflate: a 1280 x 720 frame in about a fifth of the time of
// the default level, for a third more bytes. The tour saves dozens of them,
// and their encoding was most of its run.
constexpr int kPngLevel = Z_BEST_SPEED;

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// Lays out a PNG chunk as length, type, data and checksum. `type` must have four characters;
// `data` may be null when `size` is 0.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data,
              size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    // Marked after the length is written, because the checksum covers the type and data but not
    // the length.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

// Sides below 1 are raised to 1, so the buffer always holds at least one pixel.
Texture::Texture(const TextureDef& def)
    : id_(NextTextureId()),
      width_(std::max(1, def.width)),
      height_(std::max(1, def.height)),
      name_(def.name),
      filter_(def.filter) {
    owned_ = std::make_unique_for_overwrite<std::uint8_t[]>(byteSize());
    data_ = owned_.get();
    std::uint32_t pattern;
    // Copying the colour's bytes keeps their order in memory whatever the byte order of the
    // machine, and lets the fill write a whole pixel at a time.
    std::memcpy(&pattern, &def.fill, sizeof pattern);
    auto* words = reinterpret_cast<std::uint32_t*>(data_);
    std::fill(words, words + byteSize() / 4, pattern);
}

// Allocates no pixels: they come from Adopt, or from the file when EnsurePixels is first called.
// The path is copied to name_ and then moved to file_, which relies on name_ being declared first.
Texture::Texture(Lazy, int width, int height, std::string file)
    : id_(NextTextureId()),
      width_(width),
      height_(height),
      name_(file),
      filter_(FilterMode::Bilinear),
      file_(std::move(file)) {}

Texture::~Texture() {
    FreePixels();
}

// data_ points into either surface_ or owned_, so all three are reset together; otherwise it would
// be left pointing at freed memory.
void Texture::FreePixels() const {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    owned_.reset();
    data_ = nullptr;
}

// Takes ownership of the surface in every case: it is kept, replaced by a converted copy, or freed
// on failure. Callers must not free it afterwards. The old pixels are dropped only once the new
// ones are ready, so a failure leaves the texture as it was.
bool Texture::Adopt(SDL_Surface* surface, std::string* error) const {
    if (surface->w > kMaxSide || surface->h > kMaxSide) {
        if (error) *error = TooLarge(surface->w, surface->h);
        SDL_FreeSurface(surface);
        return false;
    }
    // pixels() hands out one unbroken run of width * height * 4 bytes, so padded rows, other
    // channel orders and surfaces that need locking are converted first. A row of 3 pixels must
    // take exactly 12 bytes.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->pitch != surface->w * 4 ||
        SDL_MUSTLOCK(surface)) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) {
            if (error) *error = std::string("cannot convert pixels: ") + SDL_GetError();
            return false;
        }
        surface = rgba;
    }
    FreePixels();
    surface_ = surface;
    data_ = static_cast<std::uint8_t*>(surface->pixels);
    return true;
}

// Decodes at once and returns null with the reason in `error` if anything fails. The bytes are
// needed only during the call, since the decoded surface has its own pixels.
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
    // Both limits matter, as an image can keep within the side limit and still have too many
    // pixels. The product is taken in 64 bits so that it cannot overflow an int.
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
        // The SDL_image loaders used here leave the stream open, so it is closed whether or not
        // decoding worked.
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
    auto texture = std::shared_ptr<Texture>(new Texture(Lazy{}, surface->w, surface->h, name));
    // The constructor stored the name as a path. Left there, it would let ReleasePixels drop
    // pixels that no file can restore.
    texture->file_.clear();  // nothing to read back from
    if (!texture->Adopt(surface, error)) return nullptr;
    return texture;
}

// A PNG with a plausible header returns without being decoded, so damage further into the file is
// not reported through `error`; it shows up at first use in EnsurePixels. Other files are decoded
// here, but keep their path and can be released later too.
std::shared_ptr<Texture> Texture::LoadFile(const std::string& file, std::string* error) {
    int w = 0, h = 0;
    if (PngFileSize(file, w, h)) return std::shared_ptr<Texture>(new Texture(Lazy{}, w, h, file));
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        if (error) *error = std::string("not a readable image: ") + IMG_GetError();
        return nullptr;
    }
    auto texture = std::shared_ptr<Texture>(new Texture(Lazy{}, surface->w, surface->h, file));
    if (!texture->Adopt(surface, error)) return nullptr;
    return texture;
}

// Brings the pixels into memory if they are not there; afterwards data_ is never null, because a
// failed decode is replaced by solid magenta of the expected size.
void Texture::EnsurePixels() const {
    if (data_) return;
    std::string why;
    SDL_Surface* surface = IMG_Load(file_.c_str());
    if (!surface) {
        why = std::string("not a readable image: ") + IMG_GetError();
    } else if (surface->w != width_ || surface->h != height_) {
        // The size was already given out through the header, so a file that has changed size since
        // then is refused rather than resizing the texture.
        why = "decoded " + std::to_string(surface->w) + "x" + std::to_string(surface->h) +
              ", the header said " + std::to_string(width_) + "x" + std::to_string(height_);
        SDL_FreeSurface(surface);
    } else if (Adopt(surface, &why)) {
        return;
    }
    // Visible on screen, as a missing image is; the file is not tried again.
    Log::Error("Texture: '" + file_ + "': " + why + "; drawn magenta");
    owned_ = std::make_unique_for_overwrite<std::uint8_t[]>(byteSize());
    data_ = owned_.get();
    for (size_t i = 0; i < byteSize(); i += 4) {
        data_[i] = 255;
        data_[i + 1] = 0;
        data_[i + 2] = 255;
        data_[i + 3] = 255;
    }
    // With no path left ReleasePixels refuses, so the magenta stays and the error is logged once.
    const_cast<Texture*>(this)->file_.clear();
}

void Texture::Edit() {
    // Must come before the path is cleared, since decoding reads from it.
    EnsurePixels();
    file_.clear();
}

// Answers true only when memory was freed. Edited, generated and byte-decoded textures have no
// path and keep their pixels. Spans handed out earlier dangle after a release.
bool Texture::ReleasePixels() const {
    if (file_.empty() || !data_) return false;
    FreePixels();
    return true;
}

std::span<const std::uint8_t> Texture::pixels() const {
    EnsurePixels();
    return {data_, byteSize()};
}

// Drops the link to the file even if the caller writes nothing. It does not mark the texture
// dirty, unlike SetPixel and SetPixels.
std::span<std::uint8_t> Texture::MutablePixels() {
    Edit();
    return {data_, byteSize()};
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
    // Marked only on a real change, so setting the same filter again costs nothing.
    MarkDirty();
}

Color32 Texture::GetPixel(int x, int y) const {
    // The range is checked before decoding, so a miss never loads the file.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    EnsurePixels();
    // Rows are stored top to bottom without gaps: in a texture 4 wide, pixel (2, 1) starts at byte
    // (1 * 4 + 2) * 4 = 24. The cast keeps the product out of int range limits.
    const std::uint8_t* p = &data_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Edit();
    std::uint8_t* p = &data_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    MarkDirty();
}

// Needs exactly width * height * 4 bytes; any other length is logged and changes nothing.
bool Texture::SetPixels(std::span<const std::uint8_t> rgba) {
    if (rgba.size() != byteSize()) {
        Log::Error("Texture: SetPixels: '" + name_ + "' needs " + std::to_string(byteSize()) +
                   " bytes, got " + std::to_string(rgba.size()));
        return false;
    }
    // Every pixel is replaced: no need to decode the old ones first.
    if (!data_) {
        owned_ = std::make_unique_for_overwrite<std::uint8_t[]>(byteSize());
        data_ = owned_.get();
    }
    // Cleared even when pixels were already present, or a later release would bring back the
    // file's old image.
    file_.clear();
    std::copy(rgba.begin(), rgba.end(), data_);
    MarkDirty();
    return true;
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    // The qualifier is needed because the member of the same name hides the free function.
    return eng::EncodePng(width_, height_, pixels());
}

// Returns an empty vector on failure, which WritePng takes as its signal to stop.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("EncodePng: pixel data does not match " + std::to_string(width) + "x" +
                   std::to_string(height));
        return {};
    }
    // Filter type 0 on every row: simple and byte-for-byte reproducible.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> raw;
    // Each row gets one filter byte in front, so a 2 x 2 image takes (8 + 1) * 2 = 18 bytes.
    raw.reserve((row + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + y * row, rgba.begin() + (y + 1) * row);
    }
    // Starts as the worst-case size and is lowered by compress2 to the bytes really written. The
    // IDAT chunk must use this value, as `packed` keeps its full length.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  kPngLevel) != Z_OK) {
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
    // Checked before the file is opened, so a failed encode does not truncate an existing file.
    if (bytes.empty()) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one check covers opening and
    // writing.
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
