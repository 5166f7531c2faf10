/*
 * Holds the colours and texts of the simulated ads as plain values with built-in defaults, and
 * describes them by name for loading. NetworkLabel is the one piece of logic: it turns a network
 * name and a price level into the line laid out by networkText. The defaults have to be usable as
 * they stand, because DesktopPlugin starts from a default definition when there is no engine.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/FieldLoad.h"

#include <string>
#include <string_view>
#include <vector>

namespace service {

// How the desktop plugin's ads look on screen (colours and texts).
struct DesktopAdLook {
    eng::Color bannerColor{1.0f, 0.93f, 0.55f, 1};
    eng::Color bannerTextColor{0.2f, 0.2f, 0.25f, 1};
    eng::Color shadeColor{0, 0, 0, 0.85f};
    eng::Color cardColor{0.36f, 0.62f, 0.95f, 1};
    eng::Color textColor{1, 1, 1, 1};
    eng::Color buttonColor{0.95f, 0.3f, 0.3f, 1};
    std::string adText = "Advertisement";
    std::string testText = "Test ad";
    std::string rewardWaitText = "Reward in {s} s";  // {s}: whole seconds left
    std::string rewardDoneText = "Reward earned";
    std::string closeText = "X";
    // Which network and price level an ad is: {network} is the network's
    // name, {price} one of priceNames.
    std::string networkText = "{network} - {price}";
    // Indexed by price level, so the order matters. The network's Load accepts levels 0 to 2; with
    // a shorter list NetworkLabel prints the bare number.
    std::vector<std::string> priceNames = {"low price", "medium price", "high price"};

    std::string NetworkLabel(std::string_view network, int price) const;

    // A new member needs its own Add line here to be known by name.
    static void Fields(eng::FieldSet<DesktopAdLook>& f) {
        f.Add("bannerColor", &DesktopAdLook::bannerColor)
            .Add("bannerTextColor", &DesktopAdLook::bannerTextColor)
            .Add("shadeColor", &DesktopAdLook::shadeColor)
            .Add("cardColor", &DesktopAdLook::cardColor)
            .Add("textColor", &DesktopAdLook::textColor)
            .Add("buttonColor", &DesktopAdLook::buttonColor)
            .Add("adText", &DesktopAdLook::adText)
            .Add("testText", &DesktopAdLook::testText)
            .Add("rewardWaitText", &DesktopAdLook::rewardWaitText)
            .Add("rewardDoneText", &DesktopAdLook::rewardDoneText)
            .Add("closeText", &DesktopAdLook::closeText)
            .Add("networkText", &DesktopAdLook::networkText)
            .Add("priceNames", &DesktopAdLook::priceNames);
    }
};

}  // namespace service
