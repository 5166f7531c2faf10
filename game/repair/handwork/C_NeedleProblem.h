#pragma once

#include "engine/core/Transform.h"
#include "game/repair/base/C_Problem.h"

#include <vector>

namespace eng {
class GameObject;
}

namespace game {

class C_Hole;

// A tear in a seat, stitched hole by hole, strictly in the array's order,
// while the needle rests on it; mended once every hole is stitched.
class C_NeedleProblem : public C_Problem {
public:
    std::vector<C_Hole*> c_hole;             // in stitching order
    eng::GameObject* mg_lasthole = nullptr;  // hidden at reset; optional
    eng::Transform* mt_problem = nullptr;    // the tear's art
    C_Hole* c_usedHole = nullptr;            // the hole being stitched

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("c_hole", &C_NeedleProblem::c_hole)
            .Add("mg_lasthole", &C_NeedleProblem::mg_lasthole)
            .Add("mt_problem", &C_NeedleProblem::mt_problem);
    }

    // Unfixed, hidden, every hole unstitched, no hole being stitched.
    void f_Init() override;
    void f_ActivProblem(bool _activ) override;
    // A frame of the needle on the tear: the next hole is taken or stitched
    // on; on the first frame after every hole is stitched the tear is mended
    // and the answer is false. True while it is stitched.
    bool f_Work() override;

protected:
    void OnCreate() override;

private:
    C_Hole* f_NextHole() const;
};

}  // namespace game
