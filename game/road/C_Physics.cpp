/*
 * Builds, drives and removes the wheeled rig of the car on the road. f_ActivRoad adds colliders,
 * bodies and joints, using the editor poses kept by OnCreate, and sets m_built; f_Work then passes
 * m_speed to the motors and moves the camera, and f_TearDown takes off what was built. m_speed is
 * shared: IEActiv and IEDone ramp it here, and C_MG_Road changes it for pedals and coasting.
 * f_Done leads back to the road's f_Done once the car is at rest.
 */
#include "game/road/C_Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Sound.h"
#include "game/core/WithThis.h"
#include "game/road/C_MG_Road.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kWheelFrequency = 10;
constexpr float kWheelDamping = 0.7f;
constexpr float kWheelAngle = 90;
// Per second, towards cruising speed at the start and towards rest at the end.
constexpr float kRamp = 1000;
}  // namespace

C_Physics* C_Physics::f_GetUsed() {
    C_CarController* cars = C_CarController::mc_this;
    C_Car* car = cars ? cars->c_usedCar : nullptr;
    return car ? car->c_phisics : nullptr;
}

void C_Physics::OnCreate() {
    // The editor poses, so that every build starts from them and every
    // tear-down puts them back: no sag or tilt carried from trip to trip.
    const eng::GameObject* parts[3] = {mg_car, mg_wheel[0], mg_wheel[1]};
    for (size_t i = 0; i < 3; ++i) {
        if (!parts[i]) continue;
        const eng::Transform& t = parts[i]->transform();
        m_editorPose[i] = {t.localPosition(), t.localRotation(), t.localScale()};
    }
}

// Tests in an order that keeps the later checks from touching a null, and names just the first
// problem found.
std::string C_Physics::f_RigProblem() const {
    if (!mg_car) return "no body (mg_car)";
    for (size_t i = 0; i < 2; ++i) {
        if (!mg_wheel[i]) return "no wheel " + std::to_string(i) + " (mg_wheel)";
        if (!mg_wheel[i]->transform().IsChildOf(&mg_car->transform())) {
            return "wheel " + std::to_string(i) + " is not under the body";
        }
    }
    if (mg_wheel[0] == mg_wheel[1]) return "both wheels are one object";
    if (!mc_colliderEneblet || mc_colliderEneblet->points.size() < 3) {
        return "no body outline (mc_colliderEneblet with 3 points or more)";
    }
    // Written this way round so that NaN fails too.
    if (!(m_wheelRadius > 0)) return "the wheel radius is not above 0";
    return {};
}

void C_Physics::f_RestorePoses(bool _bodyRotationOnly) {
    eng::GameObject* parts[3] = {mg_car, mg_wheel[0], mg_wheel[1]};
    for (size_t i = 0; i < 3; ++i) {
        if (!parts[i]) continue;
        eng::Transform& t = parts[i]->transform();
        const Pose& pose = m_editorPose[i];
        t.SetLocalRotation(pose.rotation);
        // The car's road form has just placed and scaled the body.
        if (i == 0 && _bodyRotationOnly) continue;
        t.SetLocalPosition(pose.position);
        t.SetLocalScale(pose.scale);
    }
}

void C_Physics::f_TearDown() {
    if (!m_built) return;
    // Colliders and joints go before the rigid bodies they depend on.
    eng::Component* parts[] = {mc_wheelCollider[0], mc_wheelCollider[1], mc_collider,
                               mw_joint[0],         mw_joint[1],         mr_physics[0],
                               mr_physics[1],       mr_physics[2]};
    for (eng::Component* part : parts) {
        if (part) part->gameObject().RemoveComponent(part);
    }
    mc_wheelCollider = {};
    mc_collider = nullptr;
    mw_joint = {};
    mr_physics = {};
    m_built = false;
}

void C_Physics::f_Init() {
    // An IEDone left over from the last trip would otherwise run on and end the next one.
    StopAllSequences();
    f_TearDown();
    f_RestorePoses(false);
    m_speed = 0;
    if (mg_particle) mg_particle->SetActive(false);
    gameObject().SetActive(false);
}

void C_Physics::f_ActivRoad() {
    f_TearDown();
    m_speed = 0;
    if (std::string problem = f_RigProblem(); !problem.empty()) {
        eng::Log::Error("C_Physics: f_ActivRoad: ERROR : '" + gameObject().Path() +
                        "': " + problem + "; the car stays without physics");
        gameObject().SetActive(true);
        // m_built stays false, so f_Work does nothing, yet the ramps still change m_speed and
        // f_Done can still end the trip.
        return;
    }
    f_RestorePoses(true);
    eng::Transform& body = mg_car->transform();
    for (size_t i = 0; i < 2; ++i) {
        auto* wheel = mg_wheel[i]->AddComponent<eng::CircleCollider2D>();
        wheel->radius = m_wheelRadius;
        wheel->material = mp_material;
        mc_wheelCollider[i] = wheel;
    }
    // Bodies before joints, as each joint needs its wheel's body, at index 1 + i.
    mr_physics[0] = mg_car->AddComponent<eng::Rigidbody2D>();
    mr_physics[1] = mg_wheel[0]->AddComponent<eng::Rigidbody2D>();
    mr_physics[2] = mg_wheel[1]->AddComponent<eng::Rigidbody2D>();
    for (size_t i = 0; i < 2; ++i) {
        auto* joint = mg_car->AddComponent<eng::WheelJoint2D>();
        joint->connectedBody = mr_physics[1 + i];
        // The wheel is held at its own origin; left automatic, the engine would work out this
        // anchor itself.
        joint->autoConfigureConnectedAnchor = false;
        joint->connectedAnchor = {0, 0};
        // The wheel's place in the body's own space (its local position when
        // it is a direct child).
        joint->anchor = body.InverseTransformPoint(mg_wheel[i]->transform().position()).xy();
        joint->suspension = {kWheelDamping, kWheelFrequency, kWheelAngle};
        joint->useMotor = true;
        // m_speed is 0 here, so the motors hold the wheels until f_Activ starts the ramp.
        mt_motor[i] = {m_speed, kMaxTorque};
        joint->motor = mt_motor[i];
        mw_joint[i] = joint;
    }
    mc_collider = mg_car->AddComponent<eng::PolygonCollider2D>();
    const eng::Transform& outline = mc_colliderEneblet->transform();
    for (eng::Vec2 p : mc_colliderEneblet->points) {
        // From the outline's space through the world into the body's: with the outline 1 to the
        // right of the body, neither turned nor scaled, point (0.5, 0) and offset (0, 0.2) give
        // (1.5, 0.2).
        eng::Vec2 local = p + mc_colliderEneblet->offset;
        eng::Vec3 world = outline.TransformPoint({local.x, local.y, 0});
        mc_collider->points.push_back(body.InverseTransformPoint(world).xy());
    }
    mc_collider->material = mc_colliderEneblet->material;
    m_built = true;
    gameObject().SetActive(true);
}

eng::Transform* C_Physics::f_Camera() const {
    if (mt_camera) return mt_camera;
    eng::Camera* camera = engine().graphics().MainCamera();
    return camera ? &camera->transform() : nullptr;
}

void C_Physics::f_Work() {
    if (!m_built) return;
    if (eng::Transform* camera = f_Camera()) {
        float lead = kCameraLead;
        if (const eng::Camera* view = engine().graphics().MainCamera()) {
            // At the default margin a view 10 wide keeps the lead of 0.8, while one 2 wide gives 1
            // - 0.3 = 0.7, which leaves the car 0.3 inside the left edge.
            lead = std::min(lead, view->ViewRect().w / 2 - m_cameraMargin);
        }
        eng::Vec3 at = camera->position();
        // Only x follows the car, so its bumps do not shake the view.
        camera->SetPosition({mg_car->transform().position().x + lead, at.y, at.z});
    }
    for (size_t i = 0; i < 2; ++i) {
        // Here m_speed reaches the wheels each step, so pedals and ramps need only set the number.
        mt_motor[i] = {m_speed, kMaxTorque};
        if (mw_joint[i]) mw_joint[i]->motor = mt_motor[i];
    }
}

void C_Physics::f_Activ() {
    if (!gameObject().activeInHierarchy()) return;
    StopSequences("IEActiv");
    StartSequence(IEActiv(), "IEActiv");
}

eng::Sequence C_Physics::IEActiv() {
    // A pedal pressed during the ramp puts the speed past -500 and so ends the loop. The last step
    // may overshoot by up to a frame's share, which the road's decay takes back.
    while (m_speed > kCruiseSpeed) {
        m_speed -= kRamp * eng::Time::deltaTime();
        co_await eng::WaitFrame{};
    }
}

void C_Physics::f_Done() {
    if (!gameObject().activeInHierarchy()) {
        // Nothing to roll to a stop: the trip still ends.
        WithThis<C_MG_Road>([&](C_MG_Road& road) { road.f_Done(); });
        return;
    }
    // Both ramps write m_speed; left running, the start ramp would pull it back towards -500.
    StopSequences("IEActiv");
    StopSequences("IEDone");
    StartSequence(IEDone(), "IEDone");
}

eng::Sequence C_Physics::IEDone() {
    if (C_Sound* sound = C_Sound::mc_this) {
        sound->f_OtherSound(C_Sound::kOtherRoadMuve, false);  // the driving loop
        sound->f_OtherSound(C_Sound::kOtherRoadMuveBottom, true);
    }
    // From -2000 this takes 2 s, from -500 half a second; a car already at 0 passes at once.
    while (m_speed < 0) {
        // Exactly at rest: a speed left above 0 would roll the car and the
        // scenery backwards on the finish screen.
        m_speed = std::min(0.0f, m_speed + kRamp * eng::Time::deltaTime());
        co_await eng::WaitFrame{};
    }
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherRoadTormoz, true); });
    // The road ignores this call if leaving has already begun.
    WithThis<C_MG_Road>([&](C_MG_Road& road) { road.f_Done(); });
    eng::GameObject* puff = mg_particle;
    if (!puff && C_MG_Road::mc_this) puff = C_MG_Road::mc_this->mg_particle;
    if (puff && mg_car) {
        eng::Vec3 at = mg_car->transform().position();
        // Hidden first, so a puff still showing restarts here.
        puff->SetActive(false);
        puff->transform().SetPosition({at.x, at.y, puff->transform().position().z});
        puff->SetActive(true);
    }
    // Hidden only once the puff has been placed where the body stands.
    if (mg_car) mg_car->SetActive(false);
}

}  // namespace game
