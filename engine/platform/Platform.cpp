/*
 * Answers the engine's questions about the desktop it runs on and hands URLs to the system's
 * opener. The decisions sit in free functions that depend only on their arguments: which URLs may
 * be opened, which language a locale means and what to call the maker. The DesktopPlatform methods
 * fetch the raw text from the environment, sysfs or uname and pass it on, with a fallback when
 * there is none.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

// POSIX leaves this declaration to the program. It is passed on so that xdg-open inherits our
// environment, including the display settings it needs.
extern char** environ;

namespace eng {

bool IsOpenableUrl(std::string_view url) {
    auto starts = [&](std::string_view p) {
        if (url.size() < p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i) {
            // tolower is undefined for negative values other than EOF, and a plain char above 0x7f
            // can be negative.
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        }
        return true;
    };
    if (!(starts("http://") || starts("https://") || starts("market://"))) return false;
    for (char c : url) {
        // Without the cast, UTF-8 bytes could compare as negative and be refused as control
        // characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

// Splits off the leading letters as the language and the letters after the separator as the
// region: "pt_BR.UTF-8" gives "pt" and "BR", which is Portuguese. The encoding is ignored, and a
// code missing from the table gives Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX") return SystemLanguage::English;
    std::string lang, region;
    size_t i = 0;
    while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i]))) {
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i++])));
    }
    // The hyphen lets tags such as "zh-Hant" work as well; its script part lands in region as
    // "HANT".
    if (i < locale.size() && (locale[i] == '_' || locale[i] == '-')) {
        ++i;
        while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i]))) {
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i++])));
        }
    }
    // Chinese is the one language where the region matters. Without a known traditional region,
    // plain "zh" included, it is simplified.
    if (lang == "zh") {
        bool traditional = region == "TW" || region == "HK" || region == "MO" || region == "HANT";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // Several codes may share a language: "iw" and "in" are the older codes for Hebrew and
    // Indonesian.
    static const std::pair<const char*, SystemLanguage> kCodes[] = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
        {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
        {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
        {"sh", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
        {"sr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
        {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
        {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
        {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
        {"hi", SystemLanguage::Hindi},
    };
    for (const auto& [code, language] : kCodes) {
        if (lang == code) return language;
    }
    return SystemLanguage::Unknown;
}

DesktopPlatform::DesktopPlatform(std::string appIdentifier) : appId_(std::move(appIdentifier)) {}

// True means that xdg-open was started, not that a page opened; its exit status is not looked at.
bool DesktopPlatform::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("Platform: OpenUrl: refused a URL with an unsupported scheme");
        return false;
    }
    // The URL is one argument of xdg-open; no shell sees it.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    int rc =
        posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    // posix_spawnp returns the error number itself rather than setting errno.
    if (rc != 0) {
        Log::Error("Platform: OpenUrl: cannot start xdg-open");
        return false;
    }
    // Reap it without holding up the frame.
    std::thread([pid] {
        int status = 0;
        // pid is captured by value because OpenUrl has usually returned by now. Without this wait
        // each finished child would stay a zombie until the program ends.
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

SystemLanguage DesktopPlatform::language() const {
    // The order is the POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. Empty
    // variables are passed over.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return LanguageFromLocale(v);
    }
    return SystemLanguage::English;
}

// Cleans up a vendor string for display: " ACME \n" becomes "ACME", while "Default string", one of
// the fillers found in unset firmware fields, becomes "PC".
std::string DesktopMakerFromVendor(std::string_view vendor) {
    static constexpr size_t kMaxMaker = 64;
    static constexpr std::string_view kPlaceholders[] = {"to be filled by o.e.m.",
                                                         "system manufacturer",
                                                         "default string",
                                                         "o.e.m.",
                                                         "oem",
                                                         "none",
                                                         "not specified",
                                                         "unknown",
                                                         "n/a"};
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!vendor.empty() && isSpace(vendor.front()))
        vendor.remove_prefix(1);
    while (!vendor.empty() && isSpace(vendor.back()))
        vendor.remove_suffix(1);
    std::string maker;
    // The cut to 64 bytes comes before the filter, so dropped bytes count towards the limit.
    for (char c : vendor.substr(0, kMaxMaker)) {
        // Printable ASCII only: the text goes into a form field as it is.
        if (c >= 0x20 && c < 0x7f) maker += c;
    }
    // The lower-case copy serves only the comparison; the answer keeps its own capitals. A filler
    // must match as a whole, so a name that merely contains "oem" stays.
    std::string lower = maker;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view p : kPlaceholders) {
        if (lower == p) return "PC";
    }
    return maker.empty() ? "PC" : maker;
}

std::string DesktopPlatform::deviceName() const {
    std::ifstream in("/sys/class/dmi/id/sys_vendor");
    std::string vendor;
    // If the file cannot be read, vendor stays empty and the answer is "PC".
    if (in) std::getline(in, vendor);
    return DesktopMakerFromVendor(vendor);
}

std::string DesktopPlatform::deviceModel() const {
    utsname u{};
    // machine is the hardware type, such as "x86_64", not a product name.
    if (uname(&u) == 0) return u.machine;
    return "unknown";
}

std::string DesktopPlatform::osVersion() const {
    utsname u{};
    // Joins the kernel's name and release, so this is the kernel version and not the
    // distribution's.
    if (uname(&u) == 0) return std::string(u.sysname) + " " + u.release;
    return "unknown";
}

}  // namespace eng
