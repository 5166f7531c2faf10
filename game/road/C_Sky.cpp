/*
 * Drifts the clouds sideways and recycles them: Start scatters them over the whole width, Update
 * moves them, and both place a cloud through f_NewCloud. The arrays mt_cloud and m_speed are
 * matched by index.
 */
#include "game/road/C_Sky.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void C_Sky::f_NewCloud(size_t _id, float _x) {
    eng::Random& random = engine().random();
    eng::Transform* cloud = mt_cloud[_id];
    float y = random.Range(m_minMaxPos[2], m_minMaxPos[3]);
    cloud->SetLocalPosition({_x, y, cloud->localPosition().z});
    float s = random.Range(m_minMAxSize[0], m_minMAxSize[1]);
    cloud->SetLocalScale({s, s, 1});
    m_speed[_id] = random.Range(0.05f, 0.1f);
}

void C_Sky::Start() {
    // Sized before the loop because f_NewCloud writes m_speed[_id]. Null clouds keep their slot at
    // speed 0, so the indexes still match.
    m_speed.assign(mt_cloud.size(), 0);
    for (size_t i = 0; i < mt_cloud.size(); ++i) {
        if (!mt_cloud[i]) continue;
        f_NewCloud(i, engine().random().Range(m_minMaxPos[0], m_minMaxPos[1]));
    }
}

void C_Sky::Update() {
    const float dt = eng::Time::deltaTime();
    for (size_t i = 0; i < mt_cloud.size(); ++i) {
        eng::Transform* cloud = mt_cloud[i];
        if (!cloud) continue;
        eng::Vec3 p = cloud->localPosition();
        // The step follows the cloud's own rotation, while the bound is checked on local x. At
        // speed 0.1 and a frame of 0.02 s it is 0.002 long.
        p = p + cloud->localRotation().Rotate({m_speed[i] * dt, 0, 0});
        cloud->SetLocalPosition(p);
        if (p.x > m_minMaxPos[1]) f_NewCloud(i, m_minMaxPos[0]);
    }
}

}  // namespace game
