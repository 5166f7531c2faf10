#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// The engine's fan: turns about the view axis while shown.
class C_Fan : public eng::Behaviour {
public:
    static constexpr float kSpeed = 5;  // degrees per second

    template <class T>
    static void Fields(eng::FieldSet<T>&) {}

protected:
    void Update() override;
};

}  // namespace game
