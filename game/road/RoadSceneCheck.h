#pragma once

namespace game {

class C_MG_Road;

// Checks the road level's scene data and every car's rig: scenery sets,
// pedals, gauges, finish screen, sky, flag and distance text. Each problem is
// one error line starting "RoadScene: "; the road goes on with what is valid
// (a car without a usable rig stands still, and its trip still ends when the
// fuel runs out). Answers the number of problems.
int CheckRoadScene(const C_MG_Road& road);

}  // namespace game
