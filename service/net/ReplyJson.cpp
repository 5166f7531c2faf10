/*
 * Turns the text of a server reply into a JSON object and copies its fields into a record,
 * checking type and range on the way. ReadText in the header calls Object, which measures the
 * nesting and then parses, and hands the result to the record's FromJson, which calls one Read
 * overload per field. A Read leaves its target alone when Find returns null and throws Error on a
 * mismatch; Nested puts the outer key in front of that message. ReadText catches the error, resets
 * the record to its defaults and clips the text.
 */
#include "service/net/ReplyJson.h"

#include "engine/core/Log.h"
#include "service/core/CrashReports.h"

#include <algorithm>

#include <cmath>
#include <limits>

namespace service {

// The parser keeps non-negative integers as unsigned and negative ones as signed, so each kind is
// compared in its own type before the cast. For int, 2147483648 takes the unsigned branch and is
// refused, while -5 takes the signed one and passes. A value written as 3.0 is a float to the
// parser and fails the first test.
template <class I>
I ReplyJson::WholeNumber(const nlohmann::json& field, const char* key) {
    if (!field.is_number_integer()) throw Error(Named(key, "is not a whole number"));
    if (field.is_number_unsigned()) {
        auto n = field.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
            throw Error(Named(key, "is out of range"));
        return static_cast<I>(n);
    }
    auto n = field.get<std::int64_t>();
    if (n < std::numeric_limits<I>::min() || n > std::numeric_limits<I>::max())
        throw Error(Named(key, "is out of range"));
    return static_cast<I>(n);
}

// Counts brackets in a single pass without recursion, so deep input costs no stack here:
// {"a":[1,{}]} gives 3. Whether the brackets match is left to the parser.
int ReplyJson::Depth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string and the brackets
                // after it stay uncounted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

nlohmann::json ReplyJson::Object(std::string_view text) {
    if (Depth(text) > kMaxDepth)
        throw Error("the reply nests deeper than " + std::to_string(kMaxDepth) + " levels");
    try {
        nlohmann::json j = nlohmann::json::parse(text);
        // Error is not a parse_error, so this throw passes the catch below unchanged.
        if (!j.is_object()) throw Error("the reply is not a JSON object");
        return j;
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own message quotes the text it read; the place is enough.
        throw Error("the reply is not valid JSON (at byte " + std::to_string(e.byte) + " of " +
                    std::to_string(text.size()) + ")");
    }
}

std::string ReplyJson::ClipError(std::string_view what) {
    return eng::Log::Clip(what, kMaxErrorBytes);
}

// The pointer refers into `o`, so it must not outlive that object.
const nlohmann::json* ReplyJson::Find(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return nullptr;
    return &*it;
}

void ReplyJson::ReportUnreadable(const char* className, const std::string& error) {
    CrashReports::CrashError(className, "Parse", "401", error);
}

std::string ReplyJson::Named(const char* key, std::string_view what) {
    return "\"" + std::string(key) + "\" " + std::string(what);
}

void ReplyJson::Read(const nlohmann::json& o, const char* key, int& value) {
    if (const nlohmann::json* field = Find(o, key)) value = WholeNumber<int>(*field, key);
}

void ReplyJson::Read(const nlohmann::json& o, const char* key, std::int64_t& value) {
    if (const nlohmann::json* field = Find(o, key)) value = WholeNumber<std::int64_t>(*field, key);
}

void ReplyJson::Read(const nlohmann::json& o, const char* key, float& value) {
    const nlohmann::json* field = Find(o, key);
    if (!field) return;
    if (!field->is_number()) throw Error(Named(key, "is not a number"));
    // Read as a double first, so that a value such as 1e39 is refused before the narrowing cast.
    // Whole numbers are accepted too.
    const double n = field->get<double>();
    if (!std::isfinite(n) || std::fabs(n) > static_cast<double>(std::numeric_limits<float>::max()))
        throw Error(Named(key, "is out of range"));
    value = static_cast<float>(n);
}

void ReplyJson::Read(const nlohmann::json& o, const char* key, bool& value) {
    const nlohmann::json* field = Find(o, key);
    if (!field) return;
    if (!field->is_boolean()) throw Error(Named(key, "is not true or false"));
    value = field->get<bool>();
}

void ReplyJson::Read(const nlohmann::json& o, const char* key, std::string& value) {
    const nlohmann::json* field = Find(o, key);
    if (!field) return;
    if (!field->is_string()) throw Error(Named(key, "is not a text"));
    value = field->get<std::string>();
}

}  // namespace service
