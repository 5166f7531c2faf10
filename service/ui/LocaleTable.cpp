/*
 * Cuts the tab-separated text table into rows and columns and reads ids or texts out of it.
 * HeaderIds and Column both go through SplitRows and SplitColumns, whose views point into the
 * caller's text, so that text must outlive them. Column copies what it returns, so its map does
 * not depend on the text.
 */
#include "service/ui/LocaleTable.h"

#include <charconv>

namespace service {

namespace {
// The whole string must be a number once outer spaces are gone: " 10 " gives 10, while "10x", an
// empty string or an overflowing value gives nullopt.
std::optional<int> ParseInt(std::string_view s) {
    while (!s.empty() && (s.front() == ' '))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' '))
        s.remove_suffix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}
}  // namespace

std::vector<std::string_view> LocaleTable::SplitRows(std::string_view text) {
    // A UTF-8 byte order mark would otherwise become part of the first cell.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> rows;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view row = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        rows.push_back(row);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    // A closing line break leaves no row behind it.
    if (rows.size() > 1 && rows.back().empty()) rows.pop_back();
    return rows;
}

std::vector<std::string_view> LocaleTable::SplitColumns(std::string_view row) {
    std::vector<std::string_view> columns;
    size_t start = 0;
    while (true) {
        size_t tab = row.find('\t', start);
        columns.push_back(row.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return columns;
}

std::vector<std::optional<int>> LocaleTable::HeaderIds(std::string_view text) {
    std::vector<std::optional<int>> ids;
    const std::vector<std::string_view> rows = SplitRows(text);
    if (rows.empty()) return ids;
    const std::vector<std::string_view> columns = SplitColumns(rows[0]);
    // Entry 0 of the result is table column 2; callers add 2 to get back to a column.
    for (size_t i = 2; i < columns.size(); ++i)
        ids.push_back(ParseInt(columns[i]));
    return ids;
}

std::map<std::string, std::string> LocaleTable::Column(std::string_view text, size_t column,
                                                       int* shortRows) {
    std::map<std::string, std::string> out;
    const std::vector<std::string_view> rows = SplitRows(text);
    std::string category;
    int shortCount = 0;
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string_view> columns = SplitColumns(rows[r]);
        // SplitColumns returns at least one cell, so index 0 exists even for an empty row.
        if (!columns[0].empty()) {
            category = std::string(columns[0]);
            continue;
        }
        // Rows without a key are blank lines and do not count as short.
        if (columns.size() < 2 || (columns.size() == 2 && columns[1].empty())) continue;
        if (column >= columns.size()) {
            ++shortCount;
            continue;
        }
        // Category "menu." and key "play" are stored as "menu.play"; emplace leaves an existing
        // key untouched.
        out.emplace(category + std::string(columns[1]), std::string(columns[column]));
    }
    if (shortRows) *shortRows = shortCount;
    return out;
}

std::optional<int> LocaleTable::FlagId(std::string_view name) {
    return ParseInt(name.substr(0, name.find('_')));
}

}  // namespace service
