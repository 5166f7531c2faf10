#pragma once

#include <string_view>

namespace service {

// Ad types. The values are the server's ad type indices.
struct EAdUnitType {
    enum E : int {
        _SELECT = -2,
        _ALL = -1,
        _BANNER = 0,
        _INTERSTITIAL = 1,
        _REWARD = 2,
        _GAME_TOP = 3,
        _GAME_LIST = 4,
        _ERROR = -99,
    };

    // Enumeration <-> server index: the identity for -2..4, -99 otherwise.
    static int GetIndex(E type);
    static E GetName(int index);
    // The type's text in preferences keys: "Banner", "Interstitial", "Reward" ...
    // ("Error" for anything unknown).
    static std::string_view GetString(E type);
    // The member's own name ("_BANNER"), used in diagnostic lines and reports.
    static std::string_view GetMemberName(E type);
};

}  // namespace service
