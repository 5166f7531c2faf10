/*
 * Reads the cutting parameters of a texture's sprites from parsed JSON. The sheet's own values are
 * read first, because each named sprite then starts from the sheet's pixels per unit. Errors do
 * not stop the reading: a bad value adds a line to the error list and leaves the earlier value in
 * place, so one pass reports every bad value it meets.
 */
#include "engine/render/SpriteSheet.h"

#include <cmath>

namespace eng {

namespace {

// Null when absent; keeps lookups free of iterator juggling.
const nlohmann::json* Member(const nlohmann::json& j, const char* key) {
    return j.is_object() && j.contains(key) ? &j.at(key) : nullptr;
}

// On failure `out` may already hold some of the numbers, so callers read into a local array and
// copy it only on success.
bool ReadNumbers(const nlohmann::json& j, size_t count, float* out) {
    if (!j.is_array() || j.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        double v = j[i].get<double>();
        if (!std::isfinite(v)) return false;
        out[i] = static_cast<float>(v);
    }
    return true;
}

// Reads one sprite's entries over `p` (which holds the inherited values).
void ReadParams(const nlohmann::json& j, const std::string& where, int texW, int texH,
                SpriteParams& p, std::vector<std::string>& errors) {
    // `where` names the sprite in the message; it is empty for the sheet's own values.
    auto fail = [&](const std::string& what) { errors.push_back(where + what); };
    if (const nlohmann::json* it = Member(j, "pixelsPerUnit")) {
        if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() > 0) {
            p.pixelsPerUnit = it->get<float>();
        } else {
            fail("pixelsPerUnit must be a number above 0");
        }
    }
    // The rect is read before the border, which is checked against it.
    if (const nlohmann::json* it = Member(j, "rect")) {
        float r[4];
        if (!ReadNumbers(*it, 4, r)) {
            fail("rect must be [x, y, w, h]");
        } else if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > texW ||
                   r[1] + r[3] > texH) {
            fail("rect lies outside the " + std::to_string(texW) + "x" + std::to_string(texH) +
                 " texture");
        } else {
            p.rect = {r[0], r[1], r[2], r[3]};
        }
    }
    if (const nlohmann::json* it = Member(j, "pivot")) {
        float v[2];
        if (ReadNumbers(*it, 2, v)) {
            p.pivot = {v[0], v[1]};
        } else {
            fail("pivot must be [x, y]");
        }
    }
    if (const nlohmann::json* it = Member(j, "border")) {
        float b[4];
        // Without a valid rect the border is measured against the whole texture. With a rect of 32
        // x 32, a border of [20, 0, 20, 0] is refused because 40 exceeds 32, even if the texture
        // is 256 wide.
        float w = p.rect.w > 0 ? p.rect.w : static_cast<float>(texW);
        float h = p.rect.h > 0 ? p.rect.h : static_cast<float>(texH);
        if (!ReadNumbers(*it, 4, b)) {
            fail("border must be [left, bottom, right, top]");
        } else if (b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 || b[0] + b[2] > w ||
                   b[1] + b[3] > h) {
            fail("border does not fit the sprite");
        } else {
            p.border = {b[0], b[1], b[2], b[3]};
        }
    }
}

}  // namespace

SpriteSheet ParseSpriteSheet(const nlohmann::json& j, int textureWidth, int textureHeight) {
    SpriteSheet sheet;
    if (!j.is_object()) {
        sheet.errors.push_back("a sprite file must be a JSON object");
        return sheet;
    }
    ReadParams(j, "", textureWidth, textureHeight, sheet.main, sheet.errors);
    const nlohmann::json* it = Member(j, "sprites");
    if (!it) return sheet;
    if (!it->is_object()) {
        sheet.errors.push_back("sprites must be an object of named sprites");
        return sheet;
    }
    for (auto s = it->begin(); s != it->end(); ++s) {
        // One malformed entry is reported and left out; the others are still read.
        if (!s->is_object()) {
            sheet.errors.push_back("sprites." + s.key() + ": must be an object");
            continue;
        }
        // A named sprite starts from the whole texture, centred, at the
        // sheet's density.
        SpriteParams p;
        // Only the density is inherited; the sheet's rect, pivot and border do not reach the named
        // sprites.
        p.pixelsPerUnit = sheet.main.pixelsPerUnit;
        ReadParams(*s, "sprites." + s.key() + ": ", textureWidth, textureHeight, p, sheet.errors);
        // A sprite with some bad values is still added, with defaults in their place.
        sheet.sprites.emplace(s.key(), p);
    }
    return sheet;
}

}  // namespace eng
