/*
 * Packs and unpacks gzip data in memory with zlib. Decompress feeds the whole input to inflate and
 * collects the output in chunks, going round again for each further member, and releases data only
 * if the entire input was valid. Compress does its work in a single deflate call.
 */
#include "engine/net/Gzip.h"

#include <zlib.h>

#include <algorithm>

namespace eng {

bool Gzip::HasMagic(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

Gzip::Result Gzip::Decompress(std::string_view bytes, std::size_t maxOutput) {
    Result result;
    if (!HasMagic(bytes)) return result;
    z_stream zs{};
    // 16 + MAX_WBITS: gzip wrapper only.
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) return result;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char buffer[16384];
    Status status = Status::Corrupt;
    for (;;) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        int rc = inflate(&zs, Z_NO_FLUSH);
        std::size_t produced = sizeof buffer - zs.avail_out;
        // Checked before appending, so `out` never exceeds maxOutput, counted over all members.
        // With a limit of 20000, a second full chunk would make 32768 and ends as TooLarge.
        if (out.size() + produced > maxOutput) {
            status = Status::TooLarge;
            break;
        }
        out.append(buffer, produced);
        if (rc == Z_STREAM_END) {
            if (zs.avail_in == 0) {
                status = Status::Ok;
                break;
            }
            // Another member follows; anything else after a member is corrupt.
            std::string_view rest(reinterpret_cast<const char*>(zs.next_in), zs.avail_in);
            // inflateReset keeps the input position, so the loop goes on with the next member's
            // header.
            if (!HasMagic(rest) || inflateReset(&zs) != Z_OK) break;
            continue;
        }
        // No progress (a truncated stream), bad data or a dictionary request.
        if (rc != Z_OK) break;
    }
    inflateEnd(&zs);
    result.status = status;
    if (status == Status::Ok) result.data = std::move(out);
    return result;
}

std::string Gzip::Compress(std::string_view bytes) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    std::string out;
    // deflateBound gives an upper limit for the packed size, so one Z_FINISH call can complete.
    // Any other outcome than Z_STREAM_END returns an empty string.
    out.resize(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&zs, Z_FINISH);
    out.resize(rc == Z_STREAM_END ? zs.total_out : 0);
    deflateEnd(&zs);
    return out;
}

}  // namespace eng
