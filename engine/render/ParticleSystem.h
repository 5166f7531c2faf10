#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
    static void Fields(FieldSet<ParticleBurst>& f) {
        f.Add("time", &ParticleBurst::time).Add("count", &ParticleBurst::count);
    }
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
    static void Fields(FieldSet<ParticleEmission>& f) {
        f.Add("enabled", &ParticleEmission::enabled)
            .Add("rateOverTime", &ParticleEmission::rateOverTime)
            .Add("bursts", &ParticleEmission::bursts);
    }
};

// Particles start inside a circle in the object's x/y plane and fly outwards
// from its centre.
struct ParticleShape {
    float radius = 0.5f;
    bool edgeOnly = false;  // start on the rim instead of anywhere inside
    static void Fields(FieldSet<ParticleShape>& f) {
        f.Add("radius", &ParticleShape::radius).Add("edgeOnly", &ParticleShape::edgeOnly);
    }
};

// A CPU particle system drawn as small sprites. It restarts from the
// beginning whenever it is shown (with playOnAwake), so hiding and showing
// the object replays a burst. Simulated once per frame after the late
// updates; each system has its own random sequence (from `seed` and its
// object's path), so particles never disturb the game's random numbers.
class ParticleSystem : public Renderer {
public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.1f;  // world units
    Color startColor = Color::White();
    float gravityModifier = 0;  // times (0, -9.81)
    int maxParticles = 200;
    bool worldSpace = true;  // false: particles move with the object
    std::uint32_t seed = 0;
    // Over each particle's life 0..1; empty curves leave the start values.
    Curve alphaOverLifetime;
    Curve sizeOverLifetime;
    std::shared_ptr<Sprite> sprite;  // null: a soft round dot
    ParticleEmission emission;
    ParticleShape shape;

    static void Fields(FieldSet<ParticleSystem>& f);

    // Starts (or restarts after Stop) emitting from the beginning of a cycle.
    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_ || !particles_.empty(); }
    bool isEmitting() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    // Emits `count` particles at once.
    void Emit(int count);
    // Advances by `dt` seconds (the drawing system calls it every frame).
    void Simulate(float dt);

    Bounds bounds() const override;
    void Emit(QuadSink& sink) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color;
    };
    float Random01();
    void Spawn();

    std::vector<Particle> particles_;
    float time_ = 0;
    float emitCarry_ = 0;
    bool playing_ = false;
    std::uint64_t rng_ = 0;
};

}  // namespace eng
