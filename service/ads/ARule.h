#pragma once

#include "service/ads/EAdNetworkType.h"
#include "service/ads/EAdUnitPrice.h"
#include "service/ads/RuleCrossData.h"

#include <memory>
#include <vector>

namespace service {

struct TBlock;
struct TRules;

// One rule of an ad type's scenario: which network to try, the lowest price
// level, how long a banner stays and how often the rule may show. The
// scenarios walk their rules in order and count showings on them.
class ARule {
public:
    virtual ~ARule() = default;

    // The server's rule id, reported with showing, click and reward events.
    virtual int GetRuleId() const { return -1; }
    // The creative of a cross-promotion rule; null for every other rule.
    virtual const RuleCrossData* GetRuleCrossData() const { return nullptr; }

    EAdNetworkType::E GetAdNetworkType() const { return me_adNetworkType; }
    int GetShowTime() const { return m_showTime; }
    EAdUnitPrice GetAdUnitPrice() const { return me_adUnitPrice; }
    int GetCountShowingLimit() const { return m_countShowingLimit; }
    int GetCountShowingValue() const { return m_countShowingValue; }
    void SetCountShowingValue(int value) { m_countShowingValue = value; }
    int GetPriority() const { return 0; }
    // Unlimited (-1), or a limit above 0 not yet reached.
    bool IsHaveSomethingToShow() const {
        return m_countShowingLimit == -1 ||
               (m_countShowingLimit > 0 && m_countShowingValue < m_countShowingLimit);
    }

protected:
    int m_showTime = 0;
    EAdNetworkType::E me_adNetworkType = EAdNetworkType::_ERROR;
    EAdUnitPrice me_adUnitPrice = EAdUnitPrice::_ERROR;
    int m_countShowingLimit = -1;
    int m_countShowingValue = 0;
};

// The rules of one ad type, in the order they are tried. Shared with the
// scenario that walks them.
using RuleList = std::vector<std::shared_ptr<ARule>>;

// A rule of a network: every field from the server's rule.
class RuleOther : public ARule {
public:
    void Set(EAdNetworkType::E network, const TRules& r);
    int GetRuleId() const override { return m_ruleId; }

protected:
    int m_ruleId = 0;
};

// One cross-promotion creative: shown at most once, tried at the high price
// only.
class RuleCross : public RuleOther {
public:
    void Set(EAdNetworkType::E network, int ruleId, int showTime, const TBlock& b);
    const RuleCrossData* GetRuleCrossData() const override { return &m_ruleCrossData; }

private:
    RuleCrossData m_ruleCrossData;
};

// Whether an ad network some rule uses has been initialised in this run.
struct AdNetworkInitStatus {
    EAdNetworkType::E me_adNetworkType = EAdNetworkType::_ERROR;
    bool m_status = false;
};

}  // namespace service
