#pragma once

namespace eng {

class Collider2D;
class Rigidbody2D;

// One touching pair of 2D colliders, seen from one side.
struct Collision2D {
    Collider2D* collider = nullptr;  // this side's collider
    Collider2D* other = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;  // null for a collider without a body
};

// Implemented by components that want to hear 2D contacts (usually next to
// eng::Behaviour: `class C_Items : public eng::Behaviour, public eng::ContactListener2D`).
//
// A pair of colliders gets one enter when it starts touching and one exit when
// it stops, however many pieces its shapes have. A pair is a trigger pair when
// either collider is a trigger. Listeners on a collider's own object and on
// the object of the rigid body it belongs to hear it, on both sides, in that
// order. Events found during a physics step are delivered after the step;
// exits caused by removing, disabling or hiding a collider or body are
// delivered at once. Listeners on hidden objects hear nothing; a disabled
// behaviour still hears contacts (disabling stops frame hooks only).
class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace eng
