#pragma once

#include "engine/core/Math.h"

namespace game {

class C_Instrument;
class C_Touch;

// The autoplay's moves for the tools whose loose parts are carried (the fitted
// parts: patches, suspension, bolts and the wrench, gears; and the oil can's
// cap once the engine is full): which part to carry next and where the finger
// takes it.
class AutoplayFitted {
public:
    // The part of the tool out that can be taken now (shown, its box on), or null.
    static C_Touch* NextPart(C_Instrument* _out);
    // Where the finger holding `_part` goes this frame (world x/y): the part's
    // tested point on its place, or the wrench's head on the next loose bolt.
    // False when there is nothing left for it to reach.
    static bool Goal(const C_Touch& _part, eng::Vec2& _world);
    // Let go as soon as it arrives (every part but the wrench, which is held
    // on each bolt until the bolt is tight).
    static bool DropOnArrival(const C_Touch& _part);
};

}  // namespace game
