/*
 * Turns a scenario reply into the rule queues of the ad types in use, and falls back on queues
 * kept in the local store when the reply cannot be read. Reading goes top down through ReplyJson's
 * vector overload: the scenario reads its queues, a queue its rules and a rule its blocks.
 * ParseScenario tries ReadQueues first and turns to StoredQueues only when that fails, so a
 * readable reply without a usable queue gives an empty result, not the fallback. Both paths filter
 * with IsUsedAdType.
 */
#include "service/net/TOrvant_Scenario.h"

#include "engine/core/Log.h"
#include "service/core/CrashReports.h"
#include "service/core/dbLocal.h"
#include "service/net/ReplyJson.h"

namespace service {

TBlock TBlock::FromJson(const nlohmann::json& o) {
    TBlock b;
    ReplyJson::Read(o, "Y", b.Y);
    ReplyJson::Read(o, "C", b.C);
    ReplyJson::Read(o, "S", b.S);
    ReplyJson::Read(o, "I", b.I);
    ReplyJson::Read(o, "V", b.V);
    ReplyJson::Read(o, "T", b.T);
    ReplyJson::Read(o, "D", b.D);
    return b;
}

TRules TRules::FromJson(const nlohmann::json& o) {
    TRules r;
    ReplyJson::Read(o, "U", r.U);
    ReplyJson::Read(o, "A", r.A);
    ReplyJson::Read(o, "L", r.L);
    ReplyJson::Read(o, "V", r.V);
    ReplyJson::Read(o, "S", r.S);
    ReplyJson::Read(o, "P", r.P);
    ReplyJson::Read(o, "B", r.B);
    ReplyJson::Read(o, "T", r.T);
    ReplyJson::Read(o, "I", r.I);
    ReplyJson::Read(o, "R", r.R);
    ReplyJson::Read(o, "C", r.C);
    return r;
}

TQueue TQueue::FromJson(const nlohmann::json& o) {
    TQueue q;
    ReplyJson::Read(o, "A", q.A);
    ReplyJson::Read(o, "R", q.R);
    return q;
}

TOrvant_Scenario TOrvant_Scenario::FromJson(const nlohmann::json& o) {
    TOrvant_Scenario s;
    ReplyJson::Read(o, "Q", s.Q);
    return s;
}

// _ALL falls to the default and answers false, so a caller has to expand it into single types
// first, as StoredQueues does.
bool TOrvant_Scenario::IsUsedAdType(EAdUnitType::E type, const AdTypesInUse& used) {
    switch (type) {
        case EAdUnitType::_BANNER:
            return used._bannerIsUse;
        case EAdUnitType::_INTERSTITIAL:
            return used._interstitialIsUse;
        case EAdUnitType::_REWARD:
            return used._rewardIsUse;
        default:
            return false;
    }
}

bool TOrvant_Scenario::ReadQueues(std::string_view _json, const AdTypesInUse& used,
                                  std::vector<TQueue>& queues, std::string& error) {
    // Cleared before the read, so a failure leaves the caller with an empty list and not with old
    // queues.
    queues.clear();
    TOrvant_Scenario reply;
    if (!ReplyJson::ReadText(_json, reply, error)) return false;
    for (TQueue& queue : reply.Q) {
        const EAdUnitType::E type = EAdUnitType::GetName(queue.A);
        // Tested before the duplicate check, so a repeated queue of an unused type is dropped
        // without a warning.
        if (!IsUsedAdType(type, used)) continue;
        bool taken = false;
        for (const TQueue& q : queues)
            taken = taken || q.A == queue.A;
        // The rules table holds one queue per type.
        if (taken) {
            eng::Log::Warning("TOrvant_Scenario: a second queue for ad type " +
                              std::to_string(queue.A) + " is ignored");
            continue;
        }
        // Moving out of `reply` is fine because the duplicate check looks at `queues`, not at the
        // elements already passed.
        queues.push_back(std::move(queue));
    }
    return true;
}

std::vector<TQueue> TOrvant_Scenario::StoredQueues(EAdUnitType::E type, const IdbLocal& store,
                                                   const AdTypesInUse& used) {
    std::vector<EAdUnitType::E> types;
    // _ALL becomes the three types that have a setting. _GAME_LIST and _ERROR leave the list
    // empty, so the result is empty as well.
    if (type == EAdUnitType::_ALL)
        types = {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD};
    else if (type != EAdUnitType::_GAME_LIST && type != EAdUnitType::_ERROR)
        types = {type};
    std::vector<TQueue> queues;
    for (EAdUnitType::E t : types) {
        if (!IsUsedAdType(t, used)) continue;
        TQueue queue;
        std::string error;
        // A stored entry is one queue, not a whole scenario, so it is read as a TQueue. A failure
        // skips this type only, and the others are still tried.
        if (!ReplyJson::ReadText(store.GetScenarioRules(t), queue, error)) {
            eng::Log::Error("TOrvant_Scenario: the stored " +
                            std::string(EAdUnitType::GetString(t)) +
                            " queue cannot be read: " + error);
            continue;
        }
        // A stored queue under another type's key would hand its rules to the
        // wrong scenario.
        if (queue.A != static_cast<int>(t)) {
            eng::Log::Error("TOrvant_Scenario: the stored " +
                            std::string(EAdUnitType::GetString(t)) + " queue is for ad type " +
                            std::to_string(queue.A) + "; not used");
            continue;
        }
        queues.push_back(std::move(queue));
    }
    return queues;
}

// Continuation bytes (10xxxxxx) add nothing, so the count follows the lead bytes. The two bytes C3
// A9 count as 1; the four bytes F0 9F 98 80 count as 2, because F0 adds one in each test.
std::size_t TOrvant_Scenario::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++units;  // a character starts here
        if (c >= 0xF0) ++units;           // beyond the basic plane: a surrogate pair
    }
    return units;
}

// `_eAdUnitType` matters only after a failed read, where it names the report and selects the
// stored queues. A readable reply answers with the queues of every used type it holds, whichever
// type was asked for.
std::vector<TQueue> TOrvant_Scenario::ParseScenario(EAdUnitType::E _eAdUnitType,
                                                    std::string_view _json, bool _isDefault,
                                                    const AdTypesInUse& used) {
    std::vector<TQueue> queues;
    std::string error;
    if (ReadQueues(_json, used, queues, error)) return queues;
    if (!_isDefault) {
        CrashReports::CrashWarn(
            "TOrvant_Scenario",
            "ParseScenario : " + std::string(EAdUnitType::GetMemberName(_eAdUnitType)), "402",
            error + " :: _json.count = " + std::to_string(Utf16Length(_json)));
    }
    const IdbLocal* store = dbLocal::_this();
    if (!store) {
        eng::Log::Error("TOrvant_Scenario: ParseScenario: no local store; no fallback queues");
        return {};
    }
    return StoredQueues(_eAdUnitType, *store, used);
}

}  // namespace service
