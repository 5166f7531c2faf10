#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace service {

// The reader behind every server reply record. A field that is missing or
// null keeps the record's default; fields no record names are ignored. A
// field of the wrong type, a number outside its type's range or a text that
// is not a JSON object throws ReplyJson::Error, so that a record is either
// read whole or not at all.
class ReplyJson {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // No reply of ours nests deeper; a deeper text is refused unparsed.
    static constexpr int kMaxDepth = 32;
    // The longest reason kept from an exception (parser messages quote the
    // offending text).
    static constexpr std::size_t kMaxErrorBytes = 200;

    // The text as a JSON object (an empty text is broken text).
    static nlohmann::json Object(std::string_view text);
    // How deep objects and arrays nest in a JSON text (strings skipped).
    static int Depth(std::string_view text);

    static void Read(const nlohmann::json& o, const char* key, int& value);
    static void Read(const nlohmann::json& o, const char* key, std::int64_t& value);
    static void Read(const nlohmann::json& o, const char* key, float& value);
    static void Read(const nlohmann::json& o, const char* key, bool& value);
    static void Read(const nlohmann::json& o, const char* key, std::string& value);

    // A nested record: T::FromJson(object).
    template <class T>
    static void Read(const nlohmann::json& o, const char* key, T& value) {
        const nlohmann::json* field = Find(o, key);
        if (!field) return;
        if (!field->is_object()) throw Error(Named(key, "is not an object"));
        value = Nested<T>(key, *field);
    }

    // A nested record that stays empty when missing or null.
    template <class T>
    static void Read(const nlohmann::json& o, const char* key, std::optional<T>& value) {
        T record;
        if (!Find(o, key)) return;
        Read(o, key, record);
        value = std::move(record);
    }

    // An array of nested records, each an object.
    template <class T>
    static void Read(const nlohmann::json& o, const char* key, std::vector<T>& value) {
        const nlohmann::json* field = Find(o, key);
        if (!field) return;
        if (!field->is_array()) throw Error(Named(key, "is not an array"));
        std::vector<T> items;
        items.reserve(field->size());
        for (const nlohmann::json& item : *field) {
            if (!item.is_object()) throw Error(Named(key, "holds an item that is not an object"));
            items.push_back(Nested<T>(key, item));
        }
        value = std::move(items);
    }

    // Reads a whole record from text; on failure `out` is a record of
    // defaults and `error` says why.
    template <class T>
    static bool ReadText(std::string_view text, T& out, std::string& error) {
        try {
            out = T::FromJson(Object(text));
            return true;
        } catch (const std::exception& e) {
            out = T{};
            error = ClipError(e.what());
            return false;
        }
    }

    // ReadText, reporting a text that cannot be read as (className, "Parse",
    // "401", why).
    template <class T>
    static bool ReadOrReport(std::string_view text, T& out, const char* className) {
        std::string error;
        if (ReadText(text, out, error)) return true;
        ReportUnreadable(className, error);
        return false;
    }

private:
    static void ReportUnreadable(const char* className, const std::string& error);
    static std::string ClipError(std::string_view what);

    // The field, or null when it is missing or null.
    static const nlohmann::json* Find(const nlohmann::json& o, const char* key);
    static std::string Named(const char* key, std::string_view what);
    template <class I>
    static I WholeNumber(const nlohmann::json& field, const char* key);

    // Errors inside a nested record name the path to the field ("G.P").
    template <class T>
    static T Nested(const char* key, const nlohmann::json& o) {
        try {
            return T::FromJson(o);
        } catch (const Error& e) {
            throw Error(std::string(key) + "." + e.what());
        }
    }
};

}  // namespace service
