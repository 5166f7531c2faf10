// The preferences file as it may be found on disk: whatever it holds, what
// the store read from it saves to a file that reads back cleanly as the same
// map.
#include "engine/core/Log.h"
#include "engine/scene/Prefs.h"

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
    std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::Prefs::ParseResult first = eng::Prefs::Parse(text);
    if (first.clean() && first.values.empty() && !text.empty() && text.find('{') == text.npos)
        std::abort();  // a text without an object cannot be clean
    std::string saved = eng::Prefs::Serialize(first.values);
    eng::Prefs::ParseResult again = eng::Prefs::Parse(saved);
    if (!again.clean() || again.values != first.values) std::abort();
    if (eng::Prefs::Serialize(again.values) != saved) std::abort();
    return 0;
}
