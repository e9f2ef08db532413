/*
 * Ages, moves and spawns particles in small time steps. Update and Simulate both go through Step,
 * which cuts the time into pieces for Advance; Advance first moves and removes the living, then
 * emits newcomers through Emit and SpawnOne. Random draws come from one state per emitter, so the
 * order of draws in SpawnOne is part of what a seed produces.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace wr {

namespace {
// A step longer than this is cut into pieces, so a long real-time step still spreads its
// particles over the interval and bends them with gravity.
constexpr float kMaxSubstep = 1.0f / 30;

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleEmitter::Awake() {
    TakeGameSeed();
    if (playOnAwake) Play();
}

void ParticleEmitter::TakeGameSeed() {
    if (hasGameSeed_) return;
    hasGameSeed_ = true;
    state_ = runtime().NextEffectSeed();
}

void ParticleEmitter::Update() {
    Step(static_cast<float>(runtime().time().deltaTime));
}

void ParticleEmitter::Play() {
    // Playing again while emitting changes nothing, which is why a restart in Simulate resets
    // emitting_ first.
    if (emitting_) return;
    emitting_ = true;
    time_ = 0;
    toEmit_ = 0;
    burstDone_ = false;
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

void ParticleEmitter::Clear() {
    particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    // Particles beyond maxParticles are dropped, not postponed; a count of zero or less emits
    // none.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
        SpawnOne();
}

void ParticleEmitter::Simulate(float seconds, bool withChildren, bool restart) {
    std::vector<ParticleEmitter*> emitters;
    if (withChildren) {
        gameObject().GetComponentsInChildren(emitters);
    } else {
        emitters.push_back(this);
    }
    for (ParticleEmitter* e : emitters) {
        if (restart) {
            e->Clear();
            e->emitting_ = false;
            e->Play();
        }
        e->Step(seconds);
    }
}

void ParticleEmitter::Step(float dt) {
    // Written as a negation so that a NaN step is turned away too.
    if (!(dt > 0)) return;
    while (dt > 0) {
        // A step of 0.05 s runs as one piece of 1/30 s and one of about 1/60 s.
        const float piece = std::min(dt, kMaxSubstep);
        Advance(piece);
        dt -= piece;
    }
}

void ParticleEmitter::Advance(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        // The floor of 0 stops strong drag from reversing the flight: drag 60 over 1/30 s would
        // otherwise give a factor of -1.
        if (drag > 0) p.velocity = p.velocity * std::max(0.0f, 1 - drag * dt);
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Removing the dead before emitting frees their places under maxParticles for this piece's
    // newcomers.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) return;
    if (!burstDone_) {
        burstDone_ = true;
        Emit(burstCount);
    }
    time_ += dt;
    // The fraction is carried over: a rate of 10 adds about 0.17 per 1/60 s, so a particle appears
    // about every sixth step.
    toEmit_ += std::max(0.0f, emissionRate) * dt;
    const int whole = static_cast<int>(toEmit_);
    toEmit_ -= static_cast<float>(whole);
    Emit(whole);
    if (time_ >= duration) {
        if (looping && duration > 0) {
            // Keeps the overshoot, so 5.01 s of a 5 s cycle goes on at 0.01; the next Advance
            // fires the burst again.
            time_ = std::fmod(time_, duration);
            burstDone_ = false;
        } else {
            emitting_ = false;
        }
    }
}

float ParticleEmitter::Random01() {
    if (!seeded_) {
        seeded_ = true;
        // Taken even when `seed` replaces it, because a later Awake would otherwise overwrite
        // state_ in mid-sequence.
        TakeGameSeed();
        if (seed != 0) state_ = seed;
    }
    // splitmix64: tiny, fast and good enough for looks.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits over 2^24 fit a float exactly, so the result lies in [0, 1) and never rounds
    // up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float ParticleEmitter::Uniform(Vec2 range) {
    return range.x + (range.y - range.x) * Random01();
}

void ParticleEmitter::SpawnOne() {
    Particle p;
    const GameObject& object = gameObject();
    const float worldRotation = worldSpace ? object.WorldRotation() : 0;
    const float angle = direction + (Random01() - 0.5f) * spread + worldRotation;
    const float speed = Uniform(startSpeed);
    p.velocity = Rotate({speed, 0}, angle);
    Vec2 offset;
    if (shapeRadius > 0) {
        // The square root spreads births evenly over the disc's area: a draw of 0.25 gives half
        // the radius, which encloses a quarter of the area.
        const float r = shapeRadius * std::sqrt(Random01());
        offset = Rotate({r, 0}, Random01() * 360);
    }
    p.position = worldSpace ? object.WorldPosition() + offset : offset;
    // The minimum keeps ParticleColor and ParticleSize from dividing by zero.
    p.lifetime = std::max(1e-3f, Uniform(startLifetime));
    p.size = std::max(0.0f, Uniform(startSize));
    p.rotation = Uniform(startRotation);
    p.angularVelocity = Uniform(angularVelocity);
    particles_.push_back(p);
}

Vec2 ParticleEmitter::ParticleWorldPosition(const Particle& p) const {
    return worldSpace ? p.position : gameObject().TransformPoint(p.position);
}

Color ParticleEmitter::ParticleColor(const Particle& p) const {
    return Lerp(startColor, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleEmitter::ParticleSize(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return p.size * (1 + (endSize - 1) * t);
}

}  // namespace wr
