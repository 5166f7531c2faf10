/*
 * Turns the server's data into rules: a network rule takes its values from the server's rule,
 * while a cross-promotion rule sets its own price and limit.
 */
#include "service/ads/ARule.h"

#include "service/net/TOrvant_Scenario.h"

namespace service {

RuleCrossData::RuleCrossData(const TBlock& block)
    : m_zeloAdId(block.Y),
      m_urlClick(block.C),
      m_urlScreen(block.S),
      m_urlIcon(block.I),
      m_urlVideo(block.V),
      m_title(block.T),
      m_description(block.D) {}

void RuleOther::Set(EAdNetworkType::E network, const TRules& r) {
    me_adNetworkType = network;
    m_ruleId = r.U;
    m_showTime = r.S;
    me_adUnitPrice = EAdUnitPriceGetName(r.P);
    m_countShowingLimit = r.L;
    // The count may start above 0: with limit 3 and value 1, two showings are left.
    m_countShowingValue = r.V;
}

void RuleCross::Set(EAdNetworkType::E network, int ruleId, int showTime, const TBlock& b) {
    m_showTime = showTime;
    me_adNetworkType = network;
    // With the limit of 1 below, one counted showing exhausts the rule; calling Set again makes it
    // showable again.
    m_countShowingValue = 0;
    m_ruleId = ruleId;
    me_adUnitPrice = EAdUnitPrice::_HIGH;
    m_countShowingLimit = 1;
    m_ruleCrossData = RuleCrossData(b);
}

}  // namespace service
