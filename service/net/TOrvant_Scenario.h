#pragma once

#include "service/ads/EAdUnitType.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace service {

class IdbLocal;

// A cross-promotion creative of a rule.
struct TBlock {
    std::string Y;  // the creative's own ad id
    std::string C;  // click target path
    std::string S;  // screen image path
    std::string I;  // icon image path
    std::string V;  // video path
    std::string T;  // title
    std::string D;  // description

    static TBlock FromJson(const nlohmann::json& o);
};

// One rule of an ad type's queue.
struct TRules {
    int U = 0;  // rule id, reported back with showing and click events
    int A = 0;  // ad network index
    int L = 0;  // showing limit: -1 unlimited, 0 skips the rule
    int V = 0;  // showings already made
    int S = 0;  // show time in seconds
    int P = 0;  // lowest price level to try
    std::vector<TBlock> B;
    std::string T, I;  // read, not used
    int R = 0;         // read, not used
    std::string C;     // read, not used

    static TRules FromJson(const nlohmann::json& o);
};

// The rules of one ad type, in the order they are tried.
struct TQueue {
    int A = 0;  // ad type index
    std::vector<TRules> R;

    static TQueue FromJson(const nlohmann::json& o);
};

// Which ad types the app uses (the ads settings).
struct AdTypesInUse {
    bool _bannerIsUse = false;
    bool _interstitialIsUse = false;
    bool _rewardIsUse = false;
};

// The scenario reply: the queues per ad type. Also read from the init reply.
struct TOrvant_Scenario {
    std::vector<TQueue> Q;

    static TOrvant_Scenario FromJson(const nlohmann::json& o);

    // The queues of the used ad types in the reply, at most one per type.
    // A reply that cannot be read (an empty text too) is reported unless
    // `_isDefault`, and the queues kept in the local store answer instead.
    static std::vector<TQueue> ParseScenario(EAdUnitType::E _eAdUnitType, std::string_view _json,
                                             bool _isDefault, const AdTypesInUse& used);

    // Banner, interstitial and reward answer their settings; every other
    // type false.
    static bool IsUsedAdType(EAdUnitType::E type, const AdTypesInUse& used);

    // Pure: the queues of the used types in a readable reply (the first queue
    // of a type wins); false with `error` when the text cannot be read.
    static bool ReadQueues(std::string_view _json, const AdTypesInUse& used,
                           std::vector<TQueue>& queues, std::string& error);
    // The stored fallback queues for a request of `type`.
    static std::vector<TQueue> StoredQueues(EAdUnitType::E type, const IdbLocal& store,
                                            const AdTypesInUse& used);
    // The text's length in UTF-16 code units (the text is UTF-8).
    static std::size_t Utf16Length(std::string_view text);
};

}  // namespace service
