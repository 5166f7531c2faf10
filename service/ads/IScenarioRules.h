#pragma once

#include "service/ads/ARule.h"
#include "service/core/ZeloDelegates.h"

namespace service {

// The scenario of one ad type as the scenario manager sees it: it takes the
// new rules and answers what to run once every scenario has its rules (its
// first load), or an empty callback.
class IScenarioRules {
public:
    virtual ~IScenarioRules() = default;
    virtual DL_OnZeloDone SetScenario(RuleList rules) = 0;
};

}  // namespace service
