#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class ResourceKind { Template, Text, Texture, Clip, Font };

// Resources by path. A resource path such as "Sound/BG/Start" names the file
// assets/resources/Sound/BG/Start.<ext>, with the extensions of its kind:
//   Template .json   Text .txt .json .csv   Texture .png .jpg   Clip .wav .ogg
//   Font .ttf .otf .ttc
// Paths are relative and may not leave the resources folder.
class Resources {
public:
    Resources() = default;
    explicit Resources(std::filesystem::path assetsDir);

    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    std::filesystem::path resourcesDir() const { return assetsDir_ / "resources"; }
    std::filesystem::path scenesDir() const { return assetsDir_ / "scenes"; }

    // The file behind a resource path, if one exists.
    std::optional<std::filesystem::path> Resolve(std::string_view path, ResourceKind kind) const;
    bool Exists(std::string_view path, ResourceKind kind) const {
        return Resolve(path, kind).has_value();
    }
    // Text of a resource; nullopt (and an error line) when missing.
    std::optional<std::string> LoadText(std::string_view path) const;
    // Parsed template, cached. Null (and an error line) when missing or broken.
    std::shared_ptr<const nlohmann::json> LoadTemplate(std::string_view path);
    void ClearCache() { templates_.clear(); }

    // Reads and parses a JSON file; nullopt (and an error line) on failure.
    static std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
    // A relative path of plain segments: no "..", no root, no backslash.
    static bool IsSafeRelativePath(std::string_view path);

private:
    std::filesystem::path assetsDir_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> templates_;
};

}  // namespace eng
