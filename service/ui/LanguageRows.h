#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace service {

// Something per language id, with `fallback` for every language without an
// entry of its own (English included).
template <class T>
struct ByLanguage {
    T fallback;
    std::map<int, T> byLanguage;

    const T& For(int languageID) const {
        const auto it = byLanguage.find(languageID);
        return it == byLanguage.end() ? fallback : it->second;
    }
};

// Texts by language id, read from a text table: one row a line, TAB between
// columns, the first column a language id or "*" for the row every language
// without one of its own uses.
using LanguageRows = ByLanguage<std::vector<std::string>>;

// Reads such a table with `columns` texts after the id. Empty lines and lines
// starting with "#" are skipped, and so are bad rows (wrong column count, no
// id), with an error line each that begins with `who`; a repeated id keeps its
// first row. Nullopt, with an error line, when there is no "*" row.
std::optional<LanguageRows> ParseLanguageRows(std::string_view text, size_t columns,
                                              std::string_view who);

}  // namespace service
