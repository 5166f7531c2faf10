#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace service {

// The localisation's text table: rows split at line breaks ("\r\n"; a bare
// "\n" is taken too), columns at TAB. Row 0 holds the language ids from
// column 2 on; every later row is a category row (column 0 set: the current
// category) or a text row (column 0 empty: key = category + column 1).
struct LocaleTable {
    static std::vector<std::string_view> SplitRows(std::string_view text);
    static std::vector<std::string_view> SplitColumns(std::string_view row);
    // The language ids of the header, in column order; a column that is not
    // a number stays as nullopt so the later columns keep their places.
    static std::vector<std::optional<int>> HeaderIds(std::string_view text);
    // The texts of one column, by full key. A row too short for the column
    // is skipped and counted in `shortRows`; a repeated key keeps its first
    // text.
    static std::map<std::string, std::string> Column(std::string_view text, size_t column,
                                                     int* shortRows = nullptr);
    // The language id a flag's name starts with ("10_EN" -> 10, "10" -> 10).
    static std::optional<int> FlagId(std::string_view name);
};

}  // namespace service
