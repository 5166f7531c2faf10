#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/scene/FieldLoad.h"

#include <array>
#include <string>

namespace eng {
class GameObject;
}

namespace game {

// The road's physics rig of a car (c_phisics of C_Car): a body and two sprung,
// motor-driven wheels, built from components on every road entry and removed
// at every reset, so no other level has physics. m_speed is the motor speed
// of both wheels in degrees per second; negative drives the car to the right.
class C_Physics : public eng::Behaviour {
public:
    static constexpr float kCruiseSpeed = -500;  // the speed the car falls back to
    static constexpr float kTopSpeed = -2000;
    static constexpr float kMaxTorque = 10000;
    static constexpr float kCameraLead = 0.8f;  // the camera is this far ahead of the car

    eng::GameObject* mg_particle = nullptr;         // the puff; the road level's when not set
    eng::Transform* mt_camera = nullptr;            // the main camera's when not set
    eng::GameObject* mg_car = nullptr;              // the body: rigid body, joints, body collider
    eng::PolygonCollider2D* mc_collider = nullptr;  // built on entry
    // The body outline (editor-set, switched off); its points are copied into
    // the body's own space, so it may sit on any object of the car.
    eng::PolygonCollider2D* mc_colliderEneblet = nullptr;
    std::array<eng::GameObject*, 2> mg_wheel{};  // front, rear; descendants of the body
    std::array<eng::CircleCollider2D*, 2> mc_wheelCollider{};
    std::array<eng::WheelJoint2D*, 2> mw_joint{};
    std::array<eng::Rigidbody2D*, 3> mr_physics{};  // body, wheel 0, wheel 1
    eng::PhysicsMaterial2D mp_material;             // the wheels'
    std::array<eng::JointMotor2D, 2> mt_motor{};
    // The tyre's radius in the wheel objects' own units (the art's wheel).
    float m_wheelRadius = 0.14f;
    // The camera stays at least this far inside the view's left edge from
    // the car (a narrow portrait screen would otherwise lose the car).
    float m_cameraMargin = 0.3f;
    float m_speed = 0;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mg_particle", &C_Physics::mg_particle)
            .Add("mt_camera", &C_Physics::mt_camera)
            .Add("mg_car", &C_Physics::mg_car)
            .Add("mc_colliderEneblet", &C_Physics::mc_colliderEneblet)
            .Add("mg_wheel", &C_Physics::mg_wheel)
            .Add("mp_material", &C_Physics::mp_material)
            .Add("m_wheelRadius", &C_Physics::m_wheelRadius)
            .Add("m_cameraMargin", &C_Physics::m_cameraMargin);
    }

    // The rig of the car shown on the road, or null.
    static C_Physics* f_GetUsed();

    // Tear-down (also at every level switch): the rig's components go, the
    // body and wheels get their editor poses back, the puff and the object hide.
    virtual void f_Init();
    // Builds the rig from the editor poses.
    virtual void f_ActivRoad();
    // Each physics step: the camera follows, the motors get m_speed.
    void f_Work();
    // Starts rolling: up to cruising speed in about 0.5 s.
    void f_Activ();
    // The fuel is out: the car rolls to a stop, then the trip ends.
    void f_Done();

    bool f_IsBuilt() const { return m_built; }
    // What keeps this rig from being built (empty when nothing does).
    std::string f_RigProblem() const;

protected:
    void OnCreate() override;

private:
    struct Pose {
        eng::Vec3 position;
        eng::Quat rotation;
        eng::Vec3 scale{1, 1, 1};
    };
    eng::Sequence IEActiv();
    eng::Sequence IEDone();
    void f_TearDown();
    void f_RestorePoses(bool _bodyRotationOnly);
    eng::Transform* f_Camera() const;

    std::array<Pose, 3> m_editorPose;  // body, wheel 0, wheel 1, as loaded
    bool m_built = false;
};

}  // namespace game
