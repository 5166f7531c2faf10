#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/FieldLoad.h"

#include <array>
#include <utility>

class b2Body;

namespace eng {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<const char*, RigidbodyType2D>, 3> Get() {
        return {{{"Dynamic", RigidbodyType2D::Dynamic},
                 {"Kinematic", RigidbodyType2D::Kinematic},
                 {"Static", RigidbodyType2D::Static}}};
    }
};

// A 2D rigid body. The 2D colliders on its object and on descendants without
// a body of their own belong to it. The physics step moves the object (world
// x, y and the angle about z; z stays); moving the object from code moves the
// body there (a teleport).
//
// Defaults: dynamic, mass 1, linear drag 0, angular drag 0.05, gravity scale 1.
// The mass is spread over the body's solid colliders (their centroid is the
// centre of mass and their shape gives the rotational inertia), so a wheel
// with a circle collider spins; a body without solid colliders does not turn.
// Changed fields take effect at the next physics step; bad values (mass not
// above 0, negative drag, not finite) are logged and the last good value stays.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;

    static void Fields(FieldSet<Rigidbody2D>& f);

    // Live state (the body is made first if it is still pending).
    Vec2 position();
    float rotation();  // degrees about z
    Vec2 velocity();
    void SetVelocity(Vec2 velocity);
    float angularVelocity();  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force);
    bool IsAwake();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRemove() override;

private:
    friend class Physics2D;
    b2Body* Body();

    struct Settings {
        RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
        float mass = 1, linearDrag = 0, angularDrag = 0.05f, gravityScale = 1;
        bool operator==(const Settings&) const = default;
    };
    Settings Current() const { return {bodyType, mass, linearDrag, angularDrag, gravityScale}; }

    b2Body* body_ = nullptr;
    Settings seen_;     // the fields as last looked at
    Settings applied_;  // the good values in effect
    // The pose last read from or written to the object, to notice teleports.
    Vec2 syncedPosition_;
    Quat syncedRotation_;
    bool massDirty_ = true;
    bool reportedPose_ = false;
    int depth_ = 0;
};

}  // namespace eng
