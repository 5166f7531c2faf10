// Input scripts and recordings: a script that parses, written out line by
// line as a recording is, parses back to the same events; one that does not
// parse names a line that exists.
#include "engine/input/Input.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::InputScriptResult first = eng::ParseInputScript(text);
    if (!first.ok) {
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        if (first.errorLine < 1 || first.errorLine > lines || !first.events.empty()) std::abort();
        return 0;
    }
    std::string recorded;
    for (const eng::TouchEvent& e : first.events)
        recorded += eng::FormatTouchEvent(e) + "\n";
    eng::InputScriptResult again = eng::ParseInputScript(recorded);
    if (!again.ok || again.events != first.events) std::abort();
    return 0;
}
