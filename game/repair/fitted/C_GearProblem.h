#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "game/repair/base/C_Problem.h"
#include "game/repair/base/WorkSound.h"

#include <vector>

namespace game {

class C_GearMuve;
class C_GearTarget;

// The gearbox in the engine: a fan that turns while it is sound, smoke while
// it is broken, and its close-up (mg_bg) with the axles and their loose
// gears (gear i belongs to axle i).
class C_GearProblem : public C_Problem {
public:
    eng::GameObject* mg_bg = nullptr;     // the close-up
    eng::GameObject* mg_fan = nullptr;    // the running fan
    eng::GameObject* mg_smoke = nullptr;  // smoke of the broken gearbox
    std::vector<C_GearTarget*> c_gearTarget;
    std::vector<C_GearMuve*> c_gearMuve;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("mg_bg", &C_GearProblem::mg_bg)
            .Add("mg_fan", &C_GearProblem::mg_fan)
            .Add("mg_smoke", &C_GearProblem::mg_smoke)
            .Add("c_gearTarget", &C_GearProblem::c_gearTarget)
            .Add("c_gearMuve", &C_GearProblem::c_gearMuve);
    }

    // Every axle empty and gear loose, the close-up shut, the fan turning.
    void f_Init() override;
    // The tool on the bar: the fan stops and the engine smokes (true).
    void f_ActivProblem(bool _activ) override;
    // Opens the close-up (its gears laid out) or shuts it, smoking.
    void f_Activ(bool _activ);
    // Repaired: the close-up shut, the fan turning, no smoke.
    bool f_Work() override;

    // Gear/axle pairs that can be played (gear i on axle i); the rest are skipped.
    int f_PairCount() const;
    // Pair i is usable.
    bool f_Pair(size_t _i) const;
    // The running gears' loop: asked for every frame while on and the
    // close-up is open (it starts once the channel is free); off stops it.
    void f_GearSound(bool _on);

    // The load check of its per-part lists: one "RepairScene: " line naming
    // this object for each bad count or entry (the entry is then skipped).
    // Answers the count.
    int f_CheckParts() const;

protected:
    void OnCreate() override;
    void Update() override;

private:
    eng::Sequence IEActiv();
    static void f_Show(eng::GameObject* _object, bool _activ);

    WorkSound m_sound;
    bool m_gearSound = false;
};

}  // namespace game
