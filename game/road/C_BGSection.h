#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldLoad.h"

#include <vector>

namespace game {

class C_Items;

// One section of a scenery layer. It scrolls with a share of the car's speed
// (parallax) and, once it has left the screen on the left, re-enters at its
// target at the right end of the layer, bringing its pick-ups back.
class C_BGSection : public eng::Behaviour {
public:
    eng::Transform* mt_trans = nullptr;   // its own when not set
    eng::Transform* mt_target = nullptr;  // where it re-enters
    float m_offsetSpeed = 0;              // share of the car's speed it follows
    std::vector<C_Items*> c_items;        // the pick-ups standing on it
    float m_offset = 0;                   // it wraps below camera x + m_offset
    bool m_road = false;                  // it carries pick-ups

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mt_trans", &C_BGSection::mt_trans)
            .Add("mt_target", &C_BGSection::mt_target)
            .Add("m_offsetSpeed", &C_BGSection::m_offsetSpeed)
            .Add("c_items", &C_BGSection::c_items)
            .Add("m_offset", &C_BGSection::m_offset)
            .Add("m_road", &C_BGSection::m_road);
    }

    // A start section goes to the layer's left end, any other to its target.
    void f_Init(bool _startSection);
    void f_ActivItems();
    // Each physics step: wrap, then scroll.
    void f_Work();
    // Once it has left the screen on the left: to its target, pick-ups back.
    void f_Wrap();
    // By its share of the car's speed over one step.
    void f_Muve();

protected:
    void OnCreate() override;
};

}  // namespace game
