#pragma once

#include "game/repair/RepairScene.h"

#include <string>
#include <string_view>

namespace eng {
class AudioSource;
}

namespace game {
class C_Instrument;
class C_Problem;
}  // namespace game

namespace testing_support {

// The repair levels of the real game scene, with a chosen tool on the bar.
class SurfaceScene : public RepairScene {
public:
    // Enters level `id` until its draw holds the tool named `tool` (its object's
    // name), going back to the menu and drawing again as needed; answers its slot.
    int EnterWith(int id, std::string_view tool);
    // EnterWith, then the tool taken from the bar.
    game::C_Instrument& TakeTool(int id, std::string_view tool);
    // The first unfixed fault of the tool's active set, or null.
    game::C_Problem* NextFault(game::C_Instrument& tool) const;
    // Holds the taken tool's working point on each of its faults in turn until
    // the set is fixed; false after maxFrames.
    bool WorkAll(game::C_Instrument& tool, int maxFrames);
    // The game sound's looping channel and second channel: the clip played, "" when silent.
    std::string Other() const;
    std::string OtherNext() const;
};

// What a channel plays: its clip's path, or "" when silent.
std::string Playing(const eng::AudioSource* channel);

}  // namespace testing_support
