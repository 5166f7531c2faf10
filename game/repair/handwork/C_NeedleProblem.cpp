/*
 * Mends a tear one hole at a time. Each f_Work call takes a single step: it picks the next hole,
 * stitches the picked one, or, with none left, marks the tear fixed and hides it. c_usedHole keeps
 * the pick between frames and each hole keeps its own progress, so a needle that was lifted goes
 * on where it stopped.
 */
#include "game/repair/handwork/C_NeedleProblem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_Particle.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/handwork/C_Hole.h"

namespace game {

void C_NeedleProblem::OnCreate() {
    C_Problem::OnCreate();
    CheckRepairPart(mt_problem, *this, "C_NeedleProblem.mt_problem", "the tear's art stays");
    // Empty entries are dropped here, so no stitch ever looks at one.
    const size_t holes = c_hole.size();
    std::erase(c_hole, nullptr);
    CheckRepairList(c_hole.size() == holes, *this,
                    std::string("C_NeedleProblem.c_hole ") + "holds " +
                        std::to_string(holes - c_hole.size()) + " empty of " +
                        std::to_string(holes) + " holes: the tear is stitched with the others");
    CheckRepairPart(!c_hole.empty(), *this, "C_NeedleProblem.c_hole",
                    "the tear mends at the needle's first touch");
}

void C_NeedleProblem::f_Init() {
    C_Problem::f_Init();
    c_usedHole = nullptr;
    for (C_Hole* hole : c_hole)
        hole->f_Init();
    if (mt_problem) {
        mt_problem->SetLocalScale({1, 1, 1});
        mt_problem->gameObject().SetActive(true);
    }
    if (mg_lasthole) mg_lasthole->SetActive(false);
}

void C_NeedleProblem::f_ActivProblem(bool _activ) {
    f_ActivUnfixed(_activ);
}

// The search starts from the front each time, which is what keeps the array's order. Null means
// that every hole is stitched or that there are none.
C_Hole* C_NeedleProblem::f_NextHole() const {
    for (C_Hole* hole : c_hole)
        if (!hole->m_done) return hole;
    return nullptr;
}

bool C_NeedleProblem::f_Work() {
    // A mended tear stops here, so the particle is shown once per reset.
    if (m_work) return false;
    // Picking a hole uses up a frame without stitching. Two holes thus run as pick, stitch, pick,
    // stitch, and then one more frame that mends.
    if (!c_usedHole) {
        c_usedHole = f_NextHole();
        if (!c_usedHole) {
            m_work = true;
            const eng::Transform& at = mt_problem ? *mt_problem : transform();
            if (C_Particle::mc_this) C_Particle::mc_this->f_SetParticle(at.position().xy());
            gameObject().SetActive(false);
            return false;
        }
    } else if (c_usedHole->f_Work()) {
        c_usedHole = nullptr;
    }
    return true;
}

}  // namespace game
