/*
 * Turns extensionless resource paths into files under the resources folder and reads them as text
 * or parsed JSON. A load first checks the path, then tries the extensions of its kind in turn,
 * then reads the first regular file found. Failures come back as an empty optional or null
 * pointer, and the step that knows the context logs them. Templates are kept in a cache and shared
 * as const, while text is read again on each call.
 */
#include "engine/scene/Resources.h"

#include "engine/core/FileText.h"
#include "engine/core/Log.h"

#include <fstream>
#include <span>
#include <sstream>

namespace eng {
namespace fs = std::filesystem;

namespace {

std::span<const char* const> Extensions(ResourceKind kind) {
    static constexpr const char* kTemplate[] = {".json"};
    static constexpr const char* kText[] = {".txt", ".json", ".csv"};
    static constexpr const char* kTexture[] = {".png", ".jpg"};
    static constexpr const char* kClip[] = {".wav", ".ogg"};
    static constexpr const char* kFont[] = {".ttf", ".otf", ".ttc"};
    // Order is priority: with both "a.txt" and "a.json" present, the text resource "a" is a.txt.
    // The arrays are static because the returned span only points at them.
    switch (kind) {
        case ResourceKind::Template:
            return kTemplate;
        case ResourceKind::Text:
            return kText;
        case ResourceKind::Texture:
            return kTexture;
        case ResourceKind::Clip:
            return kClip;
        case ResourceKind::Font:
            return kFont;
    }
    return {};
}

}  // namespace

Resources::Resources(fs::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

bool Resources::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: "a/" has size 2, and the pass at start 2
    // sees an empty segment and rejects it.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view seg = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Resolve(std::string_view path, ResourceKind kind) const {
    if (!IsSafeRelativePath(path)) return std::nullopt;
    fs::path base = resourcesDir() / fs::path(std::string(path));
    std::error_code ec;
    for (const char* ext : Extensions(kind)) {
        fs::path candidate = base;
        // Appends rather than replaces, so "ui.main" becomes "ui.main.json", and a path given as
        // "a.json" looks for "a.json.json".
        candidate += ext;
        // With `ec` passed, a filesystem error counts as no match instead of throwing.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const fs::path& file) {
    FileText read = FileText::Read(file);
    if (!read.ok()) return std::nullopt;
    return std::move(read.text);
}

std::optional<nlohmann::json> Resources::ReadJsonFile(const fs::path& file) {
    auto text = ReadFile(file);
    if (!text) {
        Log::Error("Resources: cannot read " + file.string());
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error("Resources: " + file.string() + ": malformed JSON: " + e.what());
        return std::nullopt;
    }
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    auto file = Resolve(path, ResourceKind::Text);
    if (!file) {
        Log::Error("Resources: no text resource '" + std::string(path) + "'");
        return std::nullopt;
    }
    auto text = ReadFile(*file);
    if (!text) Log::Error("Resources: cannot read " + file->string());
    return text;
}

std::shared_ptr<const nlohmann::json> Resources::LoadTemplate(std::string_view path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    auto file = Resolve(path, ResourceKind::Template);
    if (!file) {
        Log::Error("Resources: no template '" + std::string(path) + "'");
        return nullptr;
    }
    auto json = ReadJsonFile(*file);
    // ReadJsonFile has already logged the reason.
    if (!json) return nullptr;
    if (!json->is_object()) {
        Log::Error("Resources: " + file->string() + ": a template must be a JSON object");
        return nullptr;
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(*json));
    // Only a good template gets here, so a failed path is looked up, and logged, again at the next
    // call.
    templates_.emplace(std::string(path), shared);
    return shared;
}

}  // namespace eng
