/*
 * Reads a tab-separated table of texts, one row per language id, plus a "*" row used as the
 * fallback. A bad row is logged and skipped, while a missing fallback fails the whole table.
 */
#include "service/ui/LanguageRows.h"

#include "engine/core/Log.h"

#include <charconv>

namespace service {

namespace {

// Keeps empty parts, so two tabs in a row still count as a column. The parts are views into s and
// must not outlive its text.
std::vector<std::string_view> Split(std::string_view s, char at) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = s.find(at, start);
        parts.push_back(s.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The whole cell must be a number from 0 up: "12x", "-1", an empty cell and a value too big for
// int are all refused.
std::optional<int> LanguageId(std::string_view text) {
    int id = -1;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, id);
    if (text.empty() || ec != std::errc() || ptr != end || id < 0) return std::nullopt;
    return id;
}

}  // namespace

std::optional<LanguageRows> ParseLanguageRows(std::string_view text, size_t columns,
                                              std::string_view who) {
    auto error = [who](int lineNo, const std::string& what) {
        eng::Log::Error(std::string(who) + ": ERROR : line " + std::to_string(lineNo) + " " + what);
    };
    // A byte order mark would otherwise become part of the first cell.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    LanguageRows table;
    bool haveFallback = false;
    int lineNo = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> c = Split(line, '\t');
        // The id cell comes on top of the texts, so columns = 3 needs 4 cells.
        if (c.size() != columns + 1) {
            error(lineNo, "has " + std::to_string(c.size()) + " columns, not " +
                              std::to_string(columns + 1));
            continue;
        }
        std::vector<std::string> texts(c.begin() + 1, c.end());
        if (c[0] == "*") {
            // The first fallback row wins; later ones are dropped.
            if (!haveFallback) table.fallback = std::move(texts);
            haveFallback = true;
            continue;
        }
        const std::optional<int> id = LanguageId(c[0]);
        if (!id) {
            error(lineNo, "has no language id");
            continue;
        }
        table.byLanguage.emplace(*id, std::move(texts));  // a repeated id keeps its first row
    }
    if (!haveFallback) {
        eng::Log::Error(std::string(who) + ": ERROR : no fallback row ('*')");
        return std::nullopt;
    }
    return table;
}

}  // namespace service
