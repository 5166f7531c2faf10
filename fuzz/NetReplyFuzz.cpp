// Reply bodies as they come off the wire: the gzip check and inflation, the
// UTF-8 text, and the custom-events reply read from it.
#include "engine/core/Log.h"
#include "engine/net/Gzip.h"
#include "engine/text/Utf8.h"
#include "service/net/NetBase.h"
#include "service/net/TEvents.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        eng::Log::SetStderr(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    // The first byte picks the request kind and the inflation bound.
    const bool gzip = (data[0] & 1) != 0;
    const std::size_t bound = (data[0] & 2) ? 64 : (4u << 20);
    std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);

    std::optional<std::string> text = service::NetBase::DecodeReply(body, gzip, bound);
    if (text) {
        if (!eng::Utf8::IsValid(*text)) std::abort();
        if (text->size() > bound && gzip && eng::Gzip::HasMagic(body)) std::abort();
        service::TEvents::Parse(*text);
    } else if (!gzip || !eng::Gzip::HasMagic(body)) {
        std::abort();  // only a gzip body of a gzip request can fail
    }
    return 0;
}
