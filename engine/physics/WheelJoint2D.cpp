/*
 * Lets a wheel joint component take part in the physics world. The callbacks only enrol it with
 * Physics2D or take it out again; the Box2D joint itself is made later, at a physics step, so
 * joint_ can be null at any time here.
 */
#include "engine/physics/WheelJoint2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

namespace eng {

void WheelJoint2D::Fields(FieldSet<WheelJoint2D>& f) {
    f.Add("connectedBody", &WheelJoint2D::connectedBody)
        .Add("anchor", &WheelJoint2D::anchor)
        .Add("connectedAnchor", &WheelJoint2D::connectedAnchor)
        .Add("autoConfigureConnectedAnchor", &WheelJoint2D::autoConfigureConnectedAnchor)
        .Add("enableCollision", &WheelJoint2D::enableCollision)
        .Add("useMotor", &WheelJoint2D::useMotor)
        .Add("motor", &WheelJoint2D::motor)
        .Add("suspension", &WheelJoint2D::suspension);
}

// Box2D answers in radians per second: pi becomes 180. An unbuilt joint reads 0.
float WheelJoint2D::jointSpeed() const {
    return joint_ ? joint_->GetJointAngularSpeed() * kRad2Deg : 0;
}

void WheelJoint2D::OnCreate() {
    engine().physics2D().Register(*this);
}
void WheelJoint2D::OnDisable() {
    engine().physics2D().Remove(*this);
}
void WheelJoint2D::OnRemove() {
    engine().physics2D().Forget(*this);
}

}  // namespace eng
