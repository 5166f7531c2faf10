/*
 * Builds a PNG file in memory: the signature, an IHDR chunk, one IDAT chunk with all rows packed
 * by zlib, and IEND. Solid fills a pixel vector with one colour and hands it to Encode.
 */
#include "tools/devserver/PngImage.h"

#include <zlib.h>

#include <vector>

namespace devserver {
namespace {

// Most significant byte first, as PNG needs; for a 0xRRGGBBAA pixel that also gives the byte order
// R, G, B, A.
void PutU32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xff);
}

void Chunk(std::string& out, const char type[4], const std::string& data) {
    // The length counts the data alone, while the CRC below covers the type and the data.
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    uLong crc =
        crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string PngImage::Solid(int width, int height, std::uint32_t rgba) {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return {};
    return Encode(width, height,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, rgba));
}

std::string PngImage::Encode(int width, int height, const std::vector<std::uint32_t>& rgba) {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return {};
    if (rgba.size() != static_cast<std::size_t>(width) * height) return {};
    std::string ihdr;
    PutU32(ihdr, static_cast<std::uint32_t>(width));
    PutU32(ihdr, static_cast<std::uint32_t>(height));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace

    std::string raw;
    for (int y = 0; y < height; ++y) {
        // Each row starts with its filter byte, so a 2 x 2 image has 2 * (1 + 8) = 18 raw bytes.
        raw += '\0';  // filter: none
        for (int x = 0; x < width; ++x)
            PutU32(raw, rgba[static_cast<std::size_t>(y) * width + x]);
    }
    // Goes into compress as the buffer's capacity and comes out as the packed length, which sizes
    // the IDAT data.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<Bytef> packed(packedSize);
    compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));

    std::string png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
    Chunk(png, "IEND", {});
    return png;
}

}  // namespace devserver
