#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace wr {

/// One live particle. Position and velocity are in world units, in world space or in the
/// emitter's local space (see ParticleEmitter::worldSpace).
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;       ///< seconds lived
    float lifetime = 1;  ///< seconds it lives
    float size = 0.2f;   ///< world units at birth
    float rotation = 0;  ///< degrees, counter-clockwise
    float angularVelocity = 0;
};

/// A simple particle system: particles born at the object (within `shapeRadius`), flying in a
/// cone around `direction`, pulled by `gravity`, fading from `startColor` to `endColor` and
/// growing or shrinking to `endSize` × their start size over their life.
///
/// Stepped once a frame by the game clock (Update, so it stands still at time scale 0), and
/// by hand with Simulate, e.g. on real time while the game is frozen. Ranges are (min, max)
/// pairs drawn uniformly. Randomness comes from the emitter's own generator, never the game's,
/// so effects cannot change the outcome of a level.
class ParticleEmitter : public Renderer {
  public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;       ///< seconds of one emission cycle
    float emissionRate = 10;  ///< particles per second while emitting
    int burstCount = 0;       ///< particles emitted at once when each cycle starts
    int maxParticles = 200;

    Vec2 startLifetime{1, 1};    ///< seconds
    Vec2 startSpeed{1, 1};       ///< world units per second
    Vec2 startSize{0.2f, 0.2f};  ///< world units
    Vec2 startRotation{0, 0};    ///< degrees
    Vec2 angularVelocity{0, 0};  ///< degrees per second
    float direction = 90;        ///< degrees counter-clockwise from +x, in the object's space
    float spread = 30;           ///< degrees, full width of the cone; 360 emits all around
    float shapeRadius = 0;       ///< world units
    Vec2 gravity{0, 0};          ///< world units per second², world space
    float drag = 0;              ///< fraction of the speed lost per second
    Color startColor;
    Color endColor;
    float endSize = 1;
    /// Picture of one particle (as SpriteRenderer::sprite); "" draws a soft round dot.
    std::string sprite;
    /// Particles stay where they were born when the object moves (true) or move with it.
    bool worldSpace = true;
    /// Seed of the emitter's generator, read at the first particle; 0 keeps the one the game
    /// handed out when the emitter was created (Runtime::NextEffectSeed), so a game's emitters
    /// get distinct, reproducible seeds by the order of their creation.
    uint32_t seed = 0;

    void Awake() override;
    void Update() override;

    void Play();
    /// Stops emitting; the particles alive live on unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    /// Emits `count` particles now (up to maxParticles), playing or not.
    void Emit(int count);
    /// Steps this emitter, and with `withChildren` every emitter below its object, by
    /// `seconds` now. With `restart` they start again from the beginning first.
    void Simulate(float seconds, bool withChildren = true, bool restart = false);

    /// Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    /// Where a particle is and what it looks like now.
    Vec2 ParticleWorldPosition(const Particle& p) const;
    Color ParticleColor(const Particle& p) const;
    float ParticleSize(const Particle& p) const;

  private:
    void Step(float dt);
    void Advance(float dt);
    void SpawnOne();
    float Uniform(Vec2 range);
    float Random01();
    /// Takes the game's next effect seed, once: at creation, or at the first particle of an
    /// emitter used before its object was ever active.
    void TakeGameSeed();

    std::vector<Particle> particles_;
    float time_ = 0;
    float toEmit_ = 0;
    bool emitting_ = false;
    bool burstDone_ = false;
    uint64_t state_ = 0;
    bool hasGameSeed_ = false;  ///< state_ holds the seed the game handed out
    bool seeded_ = false;       ///< `seed` was read (at the first particle)
};

}  // namespace wr
