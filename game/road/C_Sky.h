#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldLoad.h"

#include <array>
#include <vector>

namespace game {

// The road's drifting clouds: each gets a random place, size and speed when
// the sky first shows, drifts to the right and comes back on the left.
class C_Sky : public eng::Behaviour {
public:
    std::vector<eng::Transform*> mt_cloud;
    std::vector<float> m_speed;          // one per cloud, drawn at start
    std::array<float, 4> m_minMaxPos{};  // min x, max x, min y, max y (local)
    std::array<float, 2> m_minMAxSize{1, 1};

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mt_cloud", &C_Sky::mt_cloud)
            .Add("m_minMaxPos", &C_Sky::m_minMaxPos)
            .Add("m_minMAxSize", &C_Sky::m_minMAxSize);
    }

protected:
    void Start() override;
    void Update() override;

private:
    // A new height, size and speed; x is the caller's.
    void f_NewCloud(size_t _id, float _x);
};

}  // namespace game
