#pragma once

namespace game {

// A working noise on the game sound's looping channel (a tool or a part that
// works while held). On: looped, asked for every frame the work goes on
// (dropped while the channel is busy, so it starts later). Off: the looping
// channel stops, but only after this holder asked for its loop, since a stop
// every idle frame would cut the take sound.
class WorkSound {
public:
    void f_Set(bool _activ, int _clip);

private:
    bool m_loop = false;  // the loop asked for since the last stop
};

}  // namespace game
