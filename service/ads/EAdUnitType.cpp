/*
 * Translates ad types to indices and texts through one table; a value without a row becomes _ERROR
 * or its text.
 */
#include "service/ads/EAdUnitType.h"

namespace service {

namespace {

struct TypeText {
    EAdUnitType::E type;
    std::string_view text;
    std::string_view member;
};

// Searched rather than indexed, because the values start at -2. The texts go into preferences
// keys, so changing one changes the key.
constexpr TypeText kTypes[] = {
    {EAdUnitType::_SELECT, "SELECT", "_SELECT"},
    {EAdUnitType::_ALL, "All", "_ALL"},
    {EAdUnitType::_BANNER, "Banner", "_BANNER"},
    {EAdUnitType::_INTERSTITIAL, "Interstitial", "_INTERSTITIAL"},
    {EAdUnitType::_REWARD, "Reward", "_REWARD"},
    {EAdUnitType::_GAME_TOP, "gametop", "_GAME_TOP"},
    {EAdUnitType::_GAME_LIST, "gamelist", "_GAME_LIST"},
};

// Returns a pointer into the static table, or null; _ERROR has no row and takes the callers'
// fallback too.
const TypeText* Find(int value) {
    for (const auto& t : kTypes) {
        if (static_cast<int>(t.type) == value) return &t;
    }
    return nullptr;
}

}  // namespace

int EAdUnitType::GetIndex(E type) {
    return Find(type) ? static_cast<int>(type) : _ERROR;
}

EAdUnitType::E EAdUnitType::GetName(int index) {
    return Find(index) ? static_cast<E>(index) : _ERROR;
}

std::string_view EAdUnitType::GetString(E type) {
    const TypeText* t = Find(type);
    return t ? t->text : "Error";
}

std::string_view EAdUnitType::GetMemberName(E type) {
    const TypeText* t = Find(type);
    return t ? t->member : "_ERROR";
}

}  // namespace service
