#include "BenchGameScene.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <map>
#include <memory>

namespace {

using bench_support::OnTheRoad;

// A plain Box2D world holding a copy of every body, fixture and wheel joint
// of the engine's world as it is now: the same rig, ground and pick-ups.
std::unique_ptr<b2World> CopyWorld(b2World& from) {
    auto to = std::make_unique<b2World>(from.GetGravity());
    std::map<const b2Body*, b2Body*> copies;
    // Box2D lists the newest body first; make them oldest first, as the engine did.
    std::vector<b2Body*> bodies;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext())
        bodies.insert(bodies.begin(), b);
    for (b2Body* b : bodies) {
        b2BodyDef d;
        d.type = b->GetType();
        d.position = b->GetPosition();
        d.angle = b->GetAngle();
        d.linearVelocity = b->GetLinearVelocity();
        d.angularVelocity = b->GetAngularVelocity();
        d.linearDamping = b->GetLinearDamping();
        d.angularDamping = b->GetAngularDamping();
        d.gravityScale = b->GetGravityScale();
        d.awake = b->IsAwake();
        b2Body* copy = to->CreateBody(&d);
        std::vector<b2Fixture*> fixtures;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            fixtures.insert(fixtures.begin(), f);
        for (b2Fixture* f : fixtures) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            copy->CreateFixture(&fd);
        }
        if (d.type == b2_dynamicBody) {
            b2MassData mass;
            b->GetMassData(&mass);
            copy->SetMassData(&mass);
        }
        copies[b] = copy;
    }
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
        auto* w = static_cast<b2WheelJoint*>(j);
        b2WheelJointDef d;
        d.bodyA = copies[w->GetBodyA()];
        d.bodyB = copies[w->GetBodyB()];
        d.localAnchorA = w->GetLocalAnchorA();
        d.localAnchorB = w->GetLocalAnchorB();
        d.localAxisA = w->GetLocalAxisA();
        d.enableMotor = w->IsMotorEnabled();
        d.motorSpeed = w->GetMotorSpeed();
        d.maxMotorTorque = w->GetMaxMotorTorque();
        d.stiffness = w->GetStiffness();
        d.damping = w->GetDamping();
        to->CreateJoint(&d);
    }
    return to;
}

// One fixed step of the road level: a frame of exactly one physics step with
// the level's per-step work (rig, scenery, distance, gauges), the engine's
// sync, world step, pose write-back and contacts, and the frame's updates.
void BM_RoadStep_Level(benchmark::State& state) {
    OnTheRoad g;
    for (auto _ : state)
        g.e->Step(eng::Clock::kFixedStep);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoadStep_Level)->Unit(benchmark::kMicrosecond);

// Only the engine's physics step of that scene (sync, step, write-back, contacts).
void BM_RoadStep_Physics2D(benchmark::State& state) {
    OnTheRoad g;
    eng::Physics2D& physics = g.e->physics2D();
    for (auto _ : state)
        physics.OnFixedStep();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoadStep_Physics2D)->Unit(benchmark::kMicrosecond);

// Plain Box2D stepping a copy of the same world. The copy's ground does not
// follow the car, so it is copied afresh (untimed) before the car leaves it.
void BM_RoadStep_RawBox2D(benchmark::State& state) {
    OnTheRoad g;
    b2World& live = g.e->physics2D().world();
    std::unique_ptr<b2World> world = CopyWorld(live);
    int steps = 0;
    for (auto _ : state) {
        world->Step(eng::Clock::FixedDeltaTime(), 8, 3);
        if (++steps == 1000) {
            state.PauseTiming();
            world = CopyWorld(live);
            steps = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoadStep_RawBox2D)->Unit(benchmark::kMicrosecond);

}  // namespace
