/*
 * Turns the command line into a Result in one pass that stops at the first bad argument and
 * returns its error text. A repeated option keeps its last value.
 */
#include "tools/devserver/DevServerOptions.h"

#include <charconv>

namespace devserver {

const char* DevServerOptions::Usage() {
    return "usage: toygarage-devserver [--host 127.0.0.1] [--port P] [--replies DIR] [--log FILE]\n"
           "  --port 0 picks a free port; the server prints its base URL on start.\n";
}

DevServerOptions::Result DevServerOptions::Parse(const std::vector<std::string>& args) {
    Result r;
    auto fail = [&](std::string error) {
        r.ok = false;
        r.error = std::move(error);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help does not end the loop, so the arguments after it are still checked: "--help
        // --bogus" is an error.
        if (a == "--help" || a == "-h") {
            r.options.help = true;
            continue;
        }
        if (a != "--host" && a != "--port" && a != "--replies" && a != "--log") {
            return fail("unknown option " + a);
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) return fail(a + " needs a value");
        const std::string& v = args[++i];
        if (a == "--host") {
            r.options.host = v;
        } else if (a == "--port") {
            int port = -1;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), port);
            // from_chars leaves port at -1 when it finds no number, and end tells whether the
            // whole text was used: "80a" stops at the a and is refused, as are "-1" and "65536".
            if (ec != std::errc() || end != v.data() + v.size() || port < 0 || port > 65535) {
                return fail("--port needs a number from 0 to 65535, not " + v);
            }
            r.options.port = port;
        } else if (a == "--replies") {
            r.options.repliesDir = v;
        } else {
            r.options.logFile = v;
        }
    }
    return r;
}

}  // namespace devserver
