#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/FieldLoad.h"

#include <string>

class b2WheelJoint;
class b2Body;

namespace eng {

class Rigidbody2D;

// The spring of a wheel joint: it oscillates `frequency` times a second
// (0: no spring, the wheel slides freely along the axis) with `dampingRatio`
// (1: critically damped), along the world direction `angle` degrees from +x at
// the time the joint is made (it turns with the body afterwards).
struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 2;
    float angle = 90;
    bool operator==(const JointSuspension2D&) const = default;
    static void Fields(FieldSet<JointSuspension2D>& f) {
        f.Add("dampingRatio", &JointSuspension2D::dampingRatio)
            .Add("frequency", &JointSuspension2D::frequency)
            .Add("angle", &JointSuspension2D::angle);
    }
};

// A joint motor: target speed in degrees per second (positive turns the wheel
// counter-clockwise, so a negative speed rolls a car to the right) and the
// largest torque it may use.
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
    bool operator==(const JointMotor2D&) const = default;
    static void Fields(FieldSet<JointMotor2D>& f) {
        f.Add("motorSpeed", &JointMotor2D::motorSpeed)
            .Add("maxMotorTorque", &JointMotor2D::maxMotorTorque);
    }
};

// A wheel on a sprung axis: joins the rigid body on this object to
// `connectedBody`. `anchor` is in this object's local space, `connectedAnchor`
// in the connected body's object's local space; with
// `autoConfigureConnectedAnchor` the connected anchor is put where the anchor
// is when the joint is made. The joined bodies do not collide with each other
// unless `enableCollision`. The joint is made at the next physics step once
// both bodies exist; motor and suspension changes apply at every step.
class WheelJoint2D : public Component {
public:
    Rigidbody2D* connectedBody = nullptr;
    Vec2 anchor;
    Vec2 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;
    bool useMotor = false;
    JointMotor2D motor;
    JointSuspension2D suspension;

    static void Fields(FieldSet<WheelJoint2D>& f);

    bool IsBuilt() const { return joint_ != nullptr; }
    // Speed of the wheel relative to the body, degrees per second.
    float jointSpeed() const;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnRemove() override;

private:
    friend class Physics2D;
    b2WheelJoint* joint_ = nullptr;
    // What the joint was made from; a change makes it again.
    Rigidbody2D* builtOwner_ = nullptr;
    Rigidbody2D* builtConnected_ = nullptr;
    Vec2 builtAnchor_, builtConnectedAnchor_;
    float builtAngle_ = 0;
    bool builtCollision_ = false;
    std::string problem_;  // logged once until it changes
    // Motor and spring as last looked at (to log a bad value once) and the
    // good values in effect.
    JointMotor2D seenMotor_, appliedMotor_;
    JointSuspension2D seenSuspension_, appliedSuspension_;
};

}  // namespace eng
