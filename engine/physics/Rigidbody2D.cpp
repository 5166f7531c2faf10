/*
 * Ties a component to its Box2D body: the enable, disable and remove hooks tell the physics world,
 * and the accessors fetch the body through Body(). Without a body, pose reads fall back to the
 * transform, velocities read zero and writes do nothing. Angles are degrees outside, radians
 * inside.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {

void Rigidbody2D::Fields(FieldSet<Rigidbody2D>& f) {
    f.Add("bodyType", &Rigidbody2D::bodyType)
        .Add("mass", &Rigidbody2D::mass)
        .Add("linearDrag", &Rigidbody2D::linearDrag)
        .Add("angularDrag", &Rigidbody2D::angularDrag)
        .Add("gravityScale", &Rigidbody2D::gravityScale);
}

void Rigidbody2D::OnEnable() {
    engine().physics2D().Add(*this);
}
void Rigidbody2D::OnDisable() {
    engine().physics2D().Remove(*this);
}
void Rigidbody2D::OnRemove() {
    engine().physics2D().Forget(*this);
}

b2Body* Rigidbody2D::Body() {
    // A body enabled since the last step may not be built yet. Sync updates the whole world, not
    // just this body, and a disabled one stays null.
    if (!body_ && isActiveAndEnabled()) engine().physics2D().Sync();
    return body_;
}

Vec2 Rigidbody2D::position() {
    b2Body* b = Body();
    if (!b) return transform().position().xy();
    return {b->GetPosition().x, b->GetPosition().y};
}

float Rigidbody2D::rotation() {
    b2Body* b = Body();
    // Box2D does not wrap angles, so two full turns can read as 720.
    return b ? b->GetAngle() * kRad2Deg : transform().eulerZ();
}

Vec2 Rigidbody2D::velocity() {
    b2Body* b = Body();
    return b ? Vec2{b->GetLinearVelocity().x, b->GetLinearVelocity().y} : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    // A NaN or infinite velocity would spread into the body's position, so it is dropped.
    if (b2Body* b = Body(); b && std::isfinite(v.x) && std::isfinite(v.y)) {
        b->SetLinearVelocity({v.x, v.y});
    }
}

float Rigidbody2D::angularVelocity() {
    b2Body* b = Body();
    return b ? b->GetAngularVelocity() * kRad2Deg : 0;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (b2Body* b = Body(); b && std::isfinite(degreesPerSecond)) {
        b->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    }
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (b2Body* b = Body(); b && std::isfinite(force.x) && std::isfinite(force.y)) {
        // The true wakes a sleeping body, which would otherwise ignore the force.
        b->ApplyForceToCenter({force.x, force.y}, true);
    }
}

bool Rigidbody2D::IsAwake() {
    b2Body* b = Body();
    return b && b->IsAwake();
}

}  // namespace eng
