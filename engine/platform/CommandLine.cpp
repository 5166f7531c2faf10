/*
 * Turns the arguments into an AppOptions in one pass from left to right, stopping at the first bad
 * one with a message for the user. Nothing is opened or looked up here; only the form and range of
 * values are checked. A repeated option overwrites its earlier value, except --screenshot, which
 * adds to a list.
 */
#include "engine/platform/CommandLine.h"

#include <charconv>
#include <cmath>

namespace eng {
namespace {

// Accepts a number only if it fills the whole string. For "60x" from_chars stops at the x, so p is
// not the end and the answer is false; empty text, a leading space or plus sign, and values too
// large for T fail as well.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

const char* CommandLineUsage() {
    return "usage: toygarage [--headless] [--frames N] [--dt SECONDS] [--screen WxH]\n"
           "                 [--data-dir DIR] [--input FILE] [--record FILE]\n"
           "                 [--screenshot FRAME:PATH]... [--seed N] [--server URL|off]\n"
           "                 [--log FILE] [--autoplay] [--tour DIR] [--assets DIR]\n"
           "                 [--draw-every-frame] [--scene NAME]\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult r;
    AppOptions& o = r.options;
    // Returns a copy of the result, so options read before the error are still in it.
    auto fail = [&](std::string why) {
        r.ok = false;
        r.error = std::move(why);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value it takes, so the loop does not read that argument as an option,
        // even if it starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later still wins over the help text.
            o.help = true;
        } else if (a == "--frames") {
            std::int64_t n = 0;
            // The count is signed so that "-1" parses and is then turned down by the range check.
            if (!value(v) || !ParseNumber(v, n) || n < 0)
                return fail("--frames needs a count >= 0");
            o.frames = n;
        } else if (a == "--dt") {
            double dt = 0;
            // from_chars also reads "inf" and "nan". NaN would slip through both range
            // comparisons, hence the isfinite test.
            if (!value(v) || !ParseNumber(v, dt) || !std::isfinite(dt) || dt <= 0 || dt > 1) {
                return fail("--dt needs a frame time in seconds, 0 < dt <= 1");
            }
            o.dt = dt;
        } else if (a == "--screen") {
            if (!value(v)) return fail("--screen needs WxH");
            // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails
            // because "720x2" is not a number.
            size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(std::string_view(v).substr(0, x), w) ||
                !ParseNumber(std::string_view(v).substr(x + 1), h) || w < 16 || h < 16 ||
                w > 8192 || h > 8192) {
                return fail("--screen needs WxH, e.g. 1280x720 (16..8192)");
            }
            o.screen = std::make_pair(w, h);
        } else if (a == "--data-dir") {
            // An empty value is refused because an empty string in the options means that the
            // option was not given.
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (a == "--input") {
            if (!value(o.inputFile) || o.inputFile.empty()) return fail("--input needs a file");
        } else if (a == "--record") {
            if (!value(o.recordFile) || o.recordFile.empty()) return fail("--record needs a file");
        } else if (a == "--log") {
            if (!value(o.logFile) || o.logFile.empty()) return fail("--log needs a file");
        } else if (a == "--tour") {
            if (!value(o.tourDir) || o.tourDir.empty()) return fail("--tour needs a folder");
            o.autoplay = true;
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene name");
        } else if (a == "--assets") {
            if (!value(o.assetsDir) || o.assetsDir.empty()) return fail("--assets needs a folder");
        } else if (a == "--server") {
            if (!value(o.serverUrl) || o.serverUrl.empty()) return fail("--server needs a URL");
            // rfind with position 0 tests only the start of the string. The match is
            // case-sensitive, so the scheme must be in lower case.
            if (o.serverUrl != "off" && o.serverUrl.rfind("http://", 0) != 0 &&
                o.serverUrl.rfind("https://", 0) != 0) {
                return fail("--server needs an http:// or https:// URL, or off");
            }
        } else if (a == "--seed") {
            // For an unsigned type from_chars takes no minus sign, so negative seeds are refused.
            std::uint64_t seed = 0;
            if (!value(v) || !ParseNumber(v, seed)) return fail("--seed needs a whole number");
            o.seed = seed;
        } else if (a == "--screenshot") {
            if (!value(v)) return fail("--screenshot needs FRAME:PATH");
            // Only the first colon splits, so the path may contain more of them. "59:" is refused
            // for its empty path.
            size_t colon = v.find(':');
            ScreenshotRequest s;
            if (colon == std::string::npos || colon + 1 >= v.size() ||
                !ParseNumber(std::string_view(v).substr(0, colon), s.frame) || s.frame < 0) {
                return fail("--screenshot needs FRAME:PATH, e.g. 59:out.png");
            }
            s.path = v.substr(colon + 1);
            o.screenshots.push_back(s);
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    return r;
}

}  // namespace eng
