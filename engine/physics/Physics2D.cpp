/*
 * Runs a Box2D world in step with the game objects: each fixed step pushes component changes into
 * the world, advances it, writes moved bodies back to their transforms and then tells listeners
 * which pairs started or stopped touching. Sync compares components with what it last saw and
 * rebuilds what differs; queries call it too, so they see current state. Contact changes are
 * queued while Box2D works and delivered by Dispatch, after a step or after a removal. Components
 * hold pointers to Box2D objects that the world owns, so these must be cleared whenever their
 * target is destroyed.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>

namespace eng {
namespace {

Collider2D* ColliderOf(b2Fixture* f) {
    // SyncCollider stores the collider's address in each fixture it makes; this reads it back.
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Field changes are noticed by their bits, so that a NaN (never equal to
// itself) counts as changed once, not at every step.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    // Zero and minus zero are equal by value but differ here, which costs one needless update.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Walks up rather than reading the cached flag: while an object is being
// hidden, its children's flags are refreshed after its own components hear it.
bool Shown(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->parent()) {
        if (!t->gameObject().activeSelf() || t->gameObject().destroyed()) return false;
    }
    return true;
}

// The rotation about z whose cosine and sine Box2D keeps, without another
// sine and cosine (and exact for wheels that have turned many times).
Quat HalfAngle(const b2Rot& r) {
    // Half-angle formulas, with the branch chosen so that the divisor stays well away from zero.
    // At 90 degrees (c 0, s 1) both w and z are 0.707. At 180 degrees (c -1, s 0) the second
    // branch gives z 1 and w 0, where the first would divide by zero.
    if (r.c >= 0) {
        float w = std::sqrt(0.5f * (1 + r.c));
        return {0, 0, r.s / (2 * w), w};
    }
    float z = std::copysign(std::sqrt(0.5f * (1 - r.c)), r.s);
    return {0, 0, z, r.s / (2 * z)};
}

int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent())
        ++d;
    return d;
}

// Takes `value` when `good`, else logs once per new bad value and keeps `kept`.
void Accept(float value, bool good, float& kept, const Component& c, const char* what,
            const char* rule) {
    if (good && std::isfinite(value)) {
        kept = value;
        return;
    }
    Log::Error(std::string(what) + ": '" + c.gameObject().Path() + "': " + rule + " (got " +
               std::to_string(value) + "); keeping " + std::to_string(kept));
}

}  // namespace

// Counts the touching fixture pairs of every collider pair, so that split
// shapes give one enter and one exit, and queues the events.
class Physics2D::Contacts : public b2ContactListener {
public:
    struct Event {
        Collider2D* a;
        Collider2D* b;
        bool enter;
        bool trigger;
    };
    struct Pair {
        int touching = 0;
        bool trigger = false;
    };

    void BeginContact(b2Contact* contact) override { Touch(contact, true); }
    void EndContact(b2Contact* contact) override { Touch(contact, false); }

    void Touch(b2Contact* contact, bool begin) {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b || a == b) return;
        // The two fixtures can come in either order; sorting by id gives one key per pair. Ids 7
        // and 3 put 3 in the upper 32 bits and 7 in the lower.
        if (a->id_ > b->id_) std::swap(a, b);
        std::uint64_t key = std::uint64_t(a->id_) << 32 | b->id_;
        if (begin) {
            Pair& p = pairs[key];
            // A collider of two pieces settling on a box counts 0 to 1 (enter) and 1 to 2
            // (silent); lifting off, it counts 2 to 1 (silent) and 1 to 0 (exit).
            if (p.touching++ == 0) {
                p.trigger =
                    contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
                events.push_back({a, b, true, p.trigger});
            }
            return;
        }
        auto it = pairs.find(key);
        if (it == pairs.end()) return;
        if (--it->second.touching == 0) {
            // Uses the kind noted at the enter, so that an exit goes to the same family of hooks
            // as its enter did.
            events.push_back({a, b, false, it->second.trigger});
            pairs.erase(it);
        }
    }

    std::unordered_map<std::uint64_t, Pair> pairs;
    std::vector<Event> events;
    bool dispatching = false;
};

Physics2D::Physics2D(Engine& engine, Physics2DDef def)
    : engine_(engine),
      def_(def),
      world_(std::make_unique<b2World>(b2Vec2(def.gravity.x, def.gravity.y))),
      contacts_(std::make_unique<Contacts>()) {
    world_->SetContactListener(contacts_.get());
}

Physics2D::~Physics2D() {
    // Detached first, so that the world holds no pointer to the listener while the members are
    // destroyed.
    if (world_) world_->SetContactListener(nullptr);
}

Vec2 Physics2D::gravity() const {
    if (!world_) return def_.gravity;
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vec2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        Log::Error("Physics2D: SetGravity: not a finite vector; keeping the old gravity");
        return;
    }
    // Kept here as well, so that gravity() still has an answer once the world is gone.
    def_.gravity = gravity;
    if (world_) world_->SetGravity({gravity.x, gravity.y});
}

// --- registration ---------------------------------------------------------

void Physics2D::Add(Rigidbody2D& body) {
    if (shutDown_) return;
    const GameObject* object = &body.gameObject();
    // An object has one entry in bodyOf_. A second body on it is refused and stays out of bodies_,
    // so Sync does not make a Box2D body for it.
    if (auto it = bodyOf_.find(object); it != bodyOf_.end() && it->second != &body) {
        Log::Error("Rigidbody2D: '" + object->Path() +
                   "' already has a rigid body; this one is ignored");
        return;
    }
    if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) return;
    bodies_.push_back(&body);
    bodyOf_[object] = &body;
    structureChanged_ = true;
}

void Physics2D::Remove(Rigidbody2D& body) {
    auto it = std::find(bodies_.begin(), bodies_.end(), &body);
    if (it == bodies_.end()) return;
    bodies_.erase(it);
    if (auto b = bodyOf_.find(&body.gameObject()); b != bodyOf_.end() && b->second == &body) {
        bodyOf_.erase(b);
    }
    structureChanged_ = true;
    if (!body.body_ || shutDown_) return;
    // Box2D frees a body's joints and fixtures along with it. They are taken down one by one
    // beforehand, so that the components pointing at them are cleared too.
    for (WheelJoint2D* j : joints_) {
        if (j->builtOwner_ == &body || j->builtConnected_ == &body) DestroyJoint(*j);
    }
    for (Collider2D* c : colliders_) {
        if (c->builtOn_ == body.body_) DestroyFixtures(*c);
    }
    world_->DestroyBody(body.body_);
    body.body_ = nullptr;
    // Exits go out while the colliders still name this body.
    AfterTeardown();
    for (Collider2D* c : colliders_) {
        if (c->attached_ == &body) c->attached_ = nullptr;
    }
}

// A body that is only removed may be added again, so joints go on naming it; a forgotten one must
// not be named any more.
void Physics2D::Forget(Rigidbody2D& body) {
    Remove(body);
    for (WheelJoint2D* j : joints_) {
        if (j->connectedBody == &body) j->connectedBody = nullptr;
    }
}

void Physics2D::Add(Collider2D& collider) {
    if (shutDown_) return;
    if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
    // An id is given at the first Add and kept through later removals and additions; 0 means none
    // yet. Contact keys rely on it to tell colliders apart.
    if (!collider.id_) collider.id_ = nextColliderId_++;
    colliders_.push_back(&collider);
}

void Physics2D::Remove(Collider2D& collider) {
    auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    if (it == colliders_.end()) return;
    colliders_.erase(it);
    if (shutDown_) return;
    DestroyFixtures(collider);
    if (collider.ownBody_) {
        world_->DestroyBody(collider.ownBody_);
        collider.ownBody_ = nullptr;
    }
    // The attached body is cleared only after this, so that exits delivered here also reach the
    // object of the body the collider belonged to.
    AfterTeardown();
    collider.attached_ = nullptr;
}

void Physics2D::Forget(Collider2D& collider) {
    Remove(collider);
    // Nothing queued may point at a collider that is about to be deleted.
    for (auto& e : contacts_->events) {
        // Blanked rather than erased, because a running Dispatch walks this vector by index; it
        // skips events whose ends are null.
        if (e.a == &collider || e.b == &collider) e.a = e.b = nullptr;
    }
}

void Physics2D::Register(WheelJoint2D& joint) {
    if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end())
        joints_.push_back(&joint);
}

// Only the Box2D joint goes. The component stays in joints_, and a later Sync makes the joint
// again if it is enabled and both bodies are there.
void Physics2D::Remove(WheelJoint2D& joint) {
    DestroyJoint(joint);
}

void Physics2D::Forget(WheelJoint2D& joint) {
    DestroyJoint(joint);
    std::erase(joints_, &joint);
}

void Physics2D::DestroyFixtures(Collider2D& collider) {
    if (collider.builtOn_ && world_) {
        for (b2Fixture* f : collider.fixtures_)
            collider.builtOn_->DestroyFixture(f);
        if (collider.attached_ && collider.attached_->body_ == collider.builtOn_) {
            // Losing a fixture makes Box2D work out the body's mass from densities again, so the
            // mass set on the component has to be applied once more.
            collider.attached_->massDirty_ = true;
        }
    }
    // With no body and an empty key, the next SyncCollider finds no match and builds afresh.
    collider.fixtures_.clear();
    collider.builtOn_ = nullptr;
    collider.key_.clear();
}

void Physics2D::DestroyJoint(WheelJoint2D& joint) {
    if (joint.joint_ && world_) world_->DestroyJoint(joint.joint_);
    joint.joint_ = nullptr;
    joint.builtOwner_ = joint.builtConnected_ = nullptr;
}

void Physics2D::AfterTeardown() {
    // While a Dispatch is running, new exits stay in the queue and its loop reaches them in turn;
    // a nested call would deliver events out of order.
    if (!contacts_->dispatching && !contacts_->events.empty()) Dispatch();
}

// --- sync -----------------------------------------------------------------

void Physics2D::Sync() {
    if (shutDown_) return;
    // WriteBack needs parents before children: writing a parent's pose carries its children along,
    // which would spoil a child written earlier. The sort is redone only after bodies came or
    // went, and bodies of equal depth keep their order.
    if (structureChanged_) {
        for (Rigidbody2D* b : bodies_)
            b->depth_ = Depth(b->transform());
        std::stable_sort(
            bodies_.begin(), bodies_.end(),
            [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
        structureChanged_ = false;
    }
    // The order of these four loops matters: colliders need their bodies to exist, mass is spread
    // over the finished fixtures, and a joint's spring is worked out from the final masses.
    for (Rigidbody2D* b : bodies_)
        SyncBody(*b);
    for (Collider2D* c : colliders_)
        SyncCollider(*c);
    for (Rigidbody2D* b : bodies_) {
        if (b->massDirty_) ApplyMass(*b);
    }
    for (WheelJoint2D* j : joints_)
        SyncJoint(*j);
}

void Physics2D::SyncBody(Rigidbody2D& rb) {
    Transform& t = rb.transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (!Finite(p) || !Finite(q)) {
        // One message until the pose is finite again. A body not made yet stays pending, and its
        // colliders and joints wait with it.
        if (!rb.reportedPose_) {
            Log::Error("Rigidbody2D: '" + rb.gameObject().Path() +
                       "': its position or rotation is not finite; the body stays where it was");
            rb.reportedPose_ = true;
        }
        return;
    }
    rb.reportedPose_ = false;

    Rigidbody2D::Settings now = rb.Current();
    bool changed = !rb.body_ || !SameBits(now, rb.seen_);
    if (changed) {
        // The raw values are remembered even when refused, so a bad one is not reported again at
        // the next Sync, while the applied settings keep the last good one. After mass 2, setting
        // -1 logs an error and the body keeps 2.
        rb.seen_ = now;
        auto& a = rb.applied_;
        a.bodyType = now.bodyType;
        Accept(now.mass, now.mass > 0, a.mass, rb, "Rigidbody2D", "mass must be above 0");
        Accept(now.linearDrag, now.linearDrag >= 0, a.linearDrag, rb, "Rigidbody2D",
               "linear drag must not be negative");
        Accept(now.angularDrag, now.angularDrag >= 0, a.angularDrag, rb, "Rigidbody2D",
               "angular drag must not be negative");
        Accept(now.gravityScale, true, a.gravityScale, rb, "Rigidbody2D", "gravity scale");
    }
    const auto& a = rb.applied_;
    if (!rb.body_) {
        b2BodyDef d;
        d.type = ToBox2D(a.bodyType);
        d.position.Set(p.x, p.y);
        d.angle = q.EulerZ() * kDeg2Rad;
        d.linearDamping = a.linearDrag;
        d.angularDamping = a.angularDrag;
        d.gravityScale = a.gravityScale;
        d.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
        rb.body_ = world_->CreateBody(&d);
        rb.syncedPosition_ = {p.x, p.y};
        rb.syncedRotation_ = q;
        rb.massDirty_ = true;
        return;
    }
    b2Body* b = rb.body_;
    if (changed) {
        if (b->GetType() != ToBox2D(a.bodyType)) b->SetType(ToBox2D(a.bodyType));
        b->SetLinearDamping(a.linearDrag);
        b->SetAngularDamping(a.angularDrag);
        b->SetGravityScale(a.gravityScale);
        // Changing the type has Box2D derive the mass from densities again, and the mass setting
        // may itself be what changed.
        rb.massDirty_ = true;
    }
    // Moved by code since the last step: the body goes there.
    if (Vec2{p.x, p.y} != rb.syncedPosition_ || !(q == rb.syncedRotation_)) {
        b->SetTransform({p.x, p.y}, q.EulerZ() * kDeg2Rad);
        // A sleeping body would be left out of the simulation and of WriteBack, and could hang in
        // the air at its new place.
        if (b->GetType() != b2_staticBody) b->SetAwake(true);
        rb.syncedPosition_ = {p.x, p.y};
        rb.syncedRotation_ = q;
    }
}

// True when the material changed since the last look, even if its new values were refused; refused
// values leave the last good ones applied.
bool Physics2D::AcceptMaterial(Collider2D& c) {
    if (SameBits(c.material, c.seenMaterial_)) return false;
    c.seenMaterial_ = c.material;
    PhysicsMaterial2D& m = c.appliedMaterial_;
    Accept(c.material.friction, c.material.friction >= 0, m.friction, c, "Collider2D",
           "friction must not be negative");
    Accept(c.material.bounciness, c.material.bounciness >= 0, m.bounciness, c, "Collider2D",
           "bounciness must not be negative");
    return true;
}

// The search starts at the collider's own object, so a body there wins over one on an ancestor. A
// removed body is not in the map, so its colliders pass to the next body up or, with none, stand
// on their own.
Rigidbody2D* Physics2D::FindBodyFor(const Collider2D& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        if (auto it = bodyOf_.find(&t->gameObject()); it != bodyOf_.end()) return it->second;
    }
    return nullptr;
}

void Physics2D::SyncCollider(Collider2D& c) {
    Rigidbody2D* rb = FindBodyFor(c);
    Transform& t = c.transform();

    // Where the shape's points go: into the rigid body's frame, or into the
    // frame of a static body of the collider's own.
    ColliderBake& bake = scratchBake_;
    bake.chain.clear();
    if (rb) {
        // For a collider on the body's own object the chain stays empty, and only the body's scale
        // applies.
        for (const Transform* at = &t; at && at != &rb->transform(); at = at->parent()) {
            bake.chain.push_back(at);
        }
        bake.bodyScale = rb->transform().lossyScale();
    } else {
        bake.bodyScale = t.lossyScale();
    }
    // Holds what the baked shapes depend on, to compare with the key the fixtures were built from.
    // Friction and bounciness are left out because they can change on living fixtures. A box one
    // object below its body gives 1 + 2 + 6 + 2 + 2 = 13 floats.
    std::vector<float>& key = scratchKey_;
    key.clear();
    key.push_back(c.isTrigger ? 1.0f : 0.0f);
    key.push_back(bake.bodyScale.x);
    key.push_back(bake.bodyScale.y);
    for (const Transform* at : bake.chain) {
        Vec3 lp = at->localPosition(), ls = at->localScale();
        Quat lq = at->localRotation();
        key.insert(key.end(), {lp.x, lp.y, lq.z, lq.w, ls.x, ls.y});
    }
    key.push_back(c.offset.x);
    key.push_back(c.offset.y);
    c.DescribeShape(key);

    b2Body* body = nullptr;
    if (rb) {
        // A rigid body has appeared on the object or above it, so the collider gives up its own
        // static body.
        if (c.ownBody_) {
            DestroyFixtures(c);
            world_->DestroyBody(c.ownBody_);
            c.ownBody_ = nullptr;
        }
        body = rb->body_;  // null while the rigid body is pending
    } else {
        Vec3 p = t.position();
        Quat q = t.rotation();
        // While the pose or scale is not finite no static body is made, and an existing one stays
        // where it was.
        bool finite = Finite(p) && Finite(q) && Finite(bake.bodyScale);
        if (!c.ownBody_ && finite) {
            b2BodyDef d;
            d.type = b2_staticBody;
            d.position.Set(p.x, p.y);
            d.angle = q.EulerZ() * kDeg2Rad;
            c.ownBody_ = world_->CreateBody(&d);
            c.syncedPosition_ = {p.x, p.y};
            c.syncedRotation_ = q;
        } else if (c.ownBody_ && finite &&
                   (Vec2{p.x, p.y} != c.syncedPosition_ || !(q == c.syncedRotation_))) {
            c.ownBody_->SetTransform({p.x, p.y}, q.EulerZ() * kDeg2Rad);
            c.syncedPosition_ = {p.x, p.y};
            c.syncedRotation_ = q;
        }
        body = c.ownBody_;
    }
    if (!body) {
        // No key is stored on this path, so the shapes are built once a body exists.
        if (c.builtOn_) DestroyFixtures(c);
        c.attached_ = rb;
        return;
    }

    if (c.builtOn_ == body && SameBits(key, c.key_) && c.attached_ == rb) {
        if (AcceptMaterial(c)) {
            for (b2Fixture* f : c.fixtures_) {
                f->SetFriction(c.appliedMaterial_.friction);
                f->SetRestitution(c.appliedMaterial_.bounciness);
            }
            // A contact mixes the friction and restitution of its fixtures when it is created and
            // keeps the result, so existing contacts must be told to mix again.
            for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
                e->contact->ResetFriction();
                e->contact->ResetRestitution();
            }
        }
        return;
    }

    // Runs while the collider still names its old body, so that body is the one marked for a new
    // mass.
    DestroyFixtures(c);
    c.attached_ = rb;
    c.builtOn_ = body;
    // Stored before the shapes prove usable: a failing shape is then reported once and not at
    // every Sync, until something in the key changes.
    c.key_ = key;
    AcceptMaterial(c);
    const PhysicsMaterial2D& m = c.appliedMaterial_;

    std::vector<std::unique_ptr<b2Shape>> shapes;
    std::string error;
    if (Finite(bake.bodyScale)) {
        c.BuildShapes(bake, shapes, error);
    } else {
        error = "its scale is not finite";
    }
    if (!error.empty()) Log::Error("Collider2D: '" + c.gameObject().Path() + "': " + error);
    for (const auto& shape : shapes) {
        b2FixtureDef fd;
        // CreateFixture clones the shape, so the local shapes may be freed when this method ends.
        fd.shape = shape.get();
        // The density only gives Box2D a provisional mass; on a dynamic rigid body ApplyMass
        // replaces it afterwards.
        fd.density = c.isTrigger ? 0.0f : 1.0f;
        fd.friction = m.friction;
        fd.restitution = m.bounciness;
        fd.isSensor = c.isTrigger;
        fd.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
        c.fixtures_.push_back(body->CreateFixture(&fd));
    }
    if (rb) rb->massDirty_ = true;
}

void Physics2D::ApplyMass(Rigidbody2D& rb) {
    rb.massDirty_ = false;
    b2Body* b = rb.body_;
    // Only dynamic bodies have mass in Box2D. A later change of type marks the body dirty again,
    // so clearing the flag here loses nothing.
    if (!b || b->GetType() != b2_dynamicBody) return;
    // The set mass spread over the solid shapes: their centroid and, scaled
    // to the mass, their rotational inertia.
    float area = 0, inertia = 0;
    b2Vec2 center(0, 0);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData md;
        // At density 1 the mass equals the area, and the inertia is taken about the body's origin.
        f->GetShape()->ComputeMass(&md, 1.0f);
        area += md.mass;
        center += md.mass * md.center;
        inertia += md.I;
    }
    // Without solid area, as with only edges or triggers, the mass sits at the body's origin and
    // the inertia stays 0, which Box2D treats as a body that torque does not turn.
    b2MassData out;
    out.mass = rb.applied_.mass;
    out.center.SetZero();
    out.I = 0;
    if (area > 0) {
        center *= 1.0f / area;
        float cc = b2Dot(center, center);
        // Inertia is moved to the centroid, scaled from area to mass, then moved back, since
        // SetMassData wants it about the origin. A 2 by 1 box centred at (3, 0) has area 2 and
        // inertia 18.83. For mass 10 that is (18.83 - 2 * 9) * 5 = 4.17 about the centre and 4.17
        // + 90 = 94.17 about the origin.
        float aboutCenter = (inertia - area * cc) * (out.mass / area);
        out.center = center;
        out.I = aboutCenter + out.mass * cc;
        // Box2D needs a positive inertia about the centre; a sliver gets none.
        if (!(out.I - out.mass * cc > 0)) out.I = 0;
    }
    b->SetMassData(&out);
}

void Physics2D::SyncJoint(WheelJoint2D& j) {
    if (!j.isActiveAndEnabled()) {
        if (j.joint_) DestroyJoint(j);
        return;
    }
    auto ownIt = bodyOf_.find(&j.gameObject());
    Rigidbody2D* own = ownIt == bodyOf_.end() ? nullptr : ownIt->second;
    Rigidbody2D* other = j.connectedBody;
    // With automatic anchors the connectedAnchor field is ignored; a zero in its place keeps edits
    // to it from rebuilding the joint.
    Vec2 connectedAnchor = j.autoConfigureConnectedAnchor ? Vec2{} : j.connectedAnchor;
    const char* problem = nullptr;
    if (!own) {
        problem = "needs a live Rigidbody2D on its object";
    } else if (!other || !other->isActiveAndEnabled()) {
        problem = "has no live connected body";
    } else if (other == own) {
        problem = "is connected to its own body";
    } else if (!std::isfinite(j.anchor.x) || !std::isfinite(j.anchor.y) ||
               !std::isfinite(connectedAnchor.x) || !std::isfinite(connectedAnchor.y)) {
        problem = "has anchors that are not finite";
    }
    if (problem) {
        if (j.joint_) DestroyJoint(j);
        // A lasting problem is logged once, and a different one is logged again. The text is
        // cleared as soon as the setup is in order, so a relapse is reported too.
        if (j.problem_ != problem) {
            Log::Error("WheelJoint2D: '" + j.gameObject().Path() + "' " + problem +
                       "; it does nothing");
            j.problem_ = problem;
        }
        return;
    }
    j.problem_.clear();
    if (!own->body_ || !other->body_) return;  // made at a later step

    if (!SameBits(j.motor, j.seenMotor_)) {
        j.seenMotor_ = j.motor;
        Accept(j.motor.motorSpeed, true, j.appliedMotor_.motorSpeed, j, "WheelJoint2D",
               "motor speed");
        Accept(j.motor.maxMotorTorque, j.motor.maxMotorTorque >= 0, j.appliedMotor_.maxMotorTorque,
               j, "WheelJoint2D", "maximum motor torque must not be negative");
    }
    if (!SameBits(j.suspension, j.seenSuspension_)) {
        j.seenSuspension_ = j.suspension;
        auto& s = j.appliedSuspension_;
        Accept(j.suspension.dampingRatio, j.suspension.dampingRatio >= 0, s.dampingRatio, j,
               "WheelJoint2D", "damping ratio must not be negative");
        Accept(j.suspension.frequency, j.suspension.frequency >= 0, s.frequency, j, "WheelJoint2D",
               "frequency must not be negative");
        Accept(j.suspension.angle, true, s.angle, j, "WheelJoint2D", "angle");
    }

    // Bodies, anchors and axis are fixed when a Box2D joint is made, so a change to one of them
    // needs a new joint. Motor and spring settings are updated on the living joint further down.
    bool same = j.joint_ && j.builtOwner_ == own && j.builtConnected_ == other &&
                SameBits(j.builtAnchor_, j.anchor) &&
                SameBits(j.builtConnectedAnchor_, connectedAnchor) &&
                SameBits(j.builtAngle_, j.appliedSuspension_.angle) &&
                j.builtCollision_ == j.enableCollision;
    if (!same) {
        DestroyJoint(j);
        Vec3 sa = own->transform().lossyScale();
        Vec3 sb = other->transform().lossyScale();
        b2WheelJointDef d;
        d.bodyA = own->body_;
        d.bodyB = other->body_;
        d.collideConnected = j.enableCollision;
        d.localAnchorA.Set(j.anchor.x * sa.x, j.anchor.y * sa.y);
        if (j.autoConfigureConnectedAnchor) {
            // The connected body's anchor becomes the point that lies under the owner's anchor
            // right now, so both anchors start at the same place.
            d.localAnchorB = d.bodyB->GetLocalPoint(d.bodyA->GetWorldPoint(d.localAnchorA));
        } else {
            d.localAnchorB.Set(connectedAnchor.x * sb.x, connectedAnchor.y * sb.y);
        }
        float angle = j.appliedSuspension_.angle * kDeg2Rad;
        // The angle is a world direction at the moment of building (90 degrees points along +y).
        // It is stored in the owner's frame, so the axis turns with the owner from then on.
        d.localAxisA = d.bodyA->GetLocalVector({std::cos(angle), std::sin(angle)});
        j.joint_ = static_cast<b2WheelJoint*>(world_->CreateJoint(&d));
        j.builtOwner_ = own;
        j.builtConnected_ = other;
        j.builtAnchor_ = j.anchor;
        j.builtConnectedAnchor_ = connectedAnchor;
        j.builtAngle_ = j.appliedSuspension_.angle;
        j.builtCollision_ = j.enableCollision;
    }
    b2WheelJoint* w = j.joint_;
    w->EnableMotor(j.useMotor);
    w->SetMotorSpeed(j.appliedMotor_.motorSpeed * kDeg2Rad);
    w->SetMaxMotorTorque(j.appliedMotor_.maxMotorTorque);
    // The spring follows the bodies' masses, which colliders may change.
    float stiffness = 0, damping = 0;
    // For two dynamic bodies Box2D uses their reduced mass: masses 3 and 1 give 0.75, so a
    // frequency of 2 means a stiffness of 0.75 * 12.57 * 12.57, about 118.
    b2LinearStiffness(stiffness, damping, j.appliedSuspension_.frequency,
                      j.appliedSuspension_.dampingRatio, own->body_, other->body_);
    w->SetStiffness(stiffness);
    w->SetDamping(damping);
}

// --- the step -------------------------------------------------------------

void Physics2D::OnFixedStep() {
    if (shutDown_) return;
    Sync();
    world_->Step(Clock::FixedDeltaTime(), def_.velocityIterations, def_.positionIterations);
    // Comes before Dispatch, so that listeners find the transforms where the step left them.
    WriteBack();
    Dispatch();
}

void Physics2D::WriteBack() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        // A skipped body whose parent object moved is still carried along by its transform; the
        // next SyncBody notices the difference and moves the Box2D body there.
        if (!b || b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        Transform& t = rb->transform();
        const b2Transform& xf = b->GetTransform();
        // The object keeps its own z, while its rotation is replaced by one about z alone.
        t.SetPosition({xf.p.x, xf.p.y, t.position().z});
        t.SetRotation(HalfAngle(xf.q));
        // Read back from the transform rather than copied from Box2D: a trip through the parent's
        // space may round the pose, and SyncBody would take the difference for a move by game
        // code.
        Vec3 now = t.position();
        rb->syncedPosition_ = {now.x, now.y};
        rb->syncedRotation_ = t.rotation();
    }
}

void Physics2D::Dispatch() {
    Contacts& c = *contacts_;
    if (c.dispatching) return;
    c.dispatching = true;
    std::vector<std::pair<Component*, ContactListener2D*>> listeners;
    // A hook may queue more events, as removing a collider adds exits. The size is therefore read
    // anew each round, and events are copied because the vector may reallocate.
    for (size_t i = 0; i < c.events.size(); ++i) {
        for (int side = 0; side < 2; ++side) {
            // Re-read: a listener may have removed either collider.
            const Contacts::Event e = c.events[i];
            if (!e.a || !e.b) break;
            Collider2D* self = side == 0 ? e.a : e.b;
            Collider2D* other = side == 0 ? e.b : e.a;
            GameObject* objects[2] = {&self->gameObject(), nullptr};
            // When the collider and its body share one object, that object is listed once and
            // hears the event once.
            if (self->attached_ && &self->attached_->gameObject() != objects[0]) {
                objects[1] = &self->attached_->gameObject();
            }
            Collision2D collision{self, other, other->attached_};
            for (GameObject* o : objects) {
                if (!o || !Shown(*o)) continue;
                // Gathered before any hook runs, since a hook may add or remove components on the
                // very object being walked.
                listeners.clear();
                for (const auto& comp : o->components()) {
                    if (auto* l = dynamic_cast<ContactListener2D*>(comp.get())) {
                        listeners.emplace_back(comp.get(), l);
                    }
                }
                for (auto [comp, l] : listeners) {
                    // An earlier hook may have removed this component or caused a collider to be
                    // forgotten. The live event is checked, not the copy, because Forget blanks
                    // only the queued one.
                    if (comp->removed() || !c.events[i].a) continue;
                    // One throwing hook must not keep the remaining listeners from hearing the
                    // event or leave the dispatching flag set.
                    try {
                        if (e.trigger) {
                            e.enter ? l->OnTriggerEnter2D(*other) : l->OnTriggerExit2D(*other);
                        } else {
                            e.enter ? l->OnCollisionEnter2D(collision)
                                    : l->OnCollisionExit2D(collision);
                        }
                    } catch (const std::exception& ex) {
                        Log::Error("A 2D contact hook on '" + o->Path() + "' threw: " + ex.what());
                    }
                }
            }
        }
    }
    c.events.clear();
    c.dispatching = false;
}

// --- queries --------------------------------------------------------------

Collider2D* Physics2D::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
    if (shutDown_ || !std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
    Sync();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        std::uint32_t mask = 0;
        Collider2D* best = nullptr;
        float bestZ = 0;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!c || !f->TestPoint(p)) return true;
            int layer = c->gameObject().layer();
            // The range is checked first because shifting by a negative amount, or by 32 or more,
            // is undefined. A collider on layer 3 is considered only if the mask contains 8.
            if (layer < 0 || layer > 31 || !(mask & (1u << layer))) return true;
            float z = c->transform().position().z;
            // The lowest z wins, and at equal z the lower id, so the answer does not depend on the
            // order in which Box2D visits fixtures.
            if (!best || z < bestZ || (z == bestZ && c->id_ < best->id_)) {
                best = c;
                bestZ = z;
            }
            // True asks for further fixtures; stopping at the first hit could miss one with a
            // lower z.
            return true;
        }
    } q;
    q.p.Set(point.x, point.y);
    q.mask = layerMask;
    b2AABB box;
    // The tiny box only picks candidates. TestPoint makes the decision at the exact point, so the
    // margin does not enlarge a shape.
    box.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
    box.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
    world_->QueryAABB(&q, box);
    return q.best;
}

int Physics2D::BodyCount() {
    // Makes pending bodies first. The count also includes the static bodies of colliders that
    // stand on their own.
    Sync();
    return world_ ? world_->GetBodyCount() : 0;
}

int Physics2D::JointCount() {
    Sync();
    return world_ ? world_->GetJointCount() : 0;
}

void Physics2D::OnShutdown() {
    // Resetting the world frees its bodies, fixtures and joints in one go, so the components'
    // pointers are only cleared here, not destroyed one by one.
    for (Rigidbody2D* b : bodies_)
        b->body_ = nullptr;
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->builtOn_ = c->ownBody_ = nullptr;
    }
    for (WheelJoint2D* j : joints_)
        j->joint_ = nullptr;
    // With these lists empty, a later Remove of a body or collider finds nothing and returns
    // before it would touch the world.
    bodies_.clear();
    bodyOf_.clear();
    colliders_.clear();
    contacts_->events.clear();
    if (world_) world_->SetContactListener(nullptr);
    world_.reset();
    shutDown_ = true;
}

}  // namespace eng
