#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/picking/BoxCollider.h"

#include <string_view>
#include <unordered_set>

namespace game {

// The working-point ray: from a point along +z, 20 units long, nearest box
// only. A box of the caster's own objects is passed through, so a tool never
// finds itself. Tools and loose parts hold one each.
class WorkRay {
public:
    static constexpr float kLength = 20;

    // The nearest box hit, skipping those on _self and its children; null for none.
    static eng::BoxCollider* f_Cast(eng::Vec3 _from, const eng::Transform* _self);

    // The fault of kind T under _from: the nearest box is tagged "Problem" and
    // its object carries a T. A "Problem" box without one counts as nothing
    // under the point and is logged once, naming _who.
    template <class T>
    T* f_Problem(eng::Vec3 _from, const eng::Transform* _self, std::string_view _who) {
        return f_ProblemOf<T>(f_Cast(_from, _self), _who);
    }
    // The same test on a box already cast, for a tool that also looks for
    // boxes of other tags under its point.
    template <class T>
    T* f_ProblemOf(eng::BoxCollider* _box, std::string_view _who) {
        if (!_box || !_box->gameObject().CompareTag("Problem")) return nullptr;
        if (T* problem = _box->gameObject().GetComponent<T>()) return problem;
        f_ReportMissing(*_box, _who);
        return nullptr;
    }

private:
    void f_ReportMissing(const eng::BoxCollider& _box, std::string_view _who);

    std::unordered_set<const eng::BoxCollider*> m_reported;
};

}  // namespace game
