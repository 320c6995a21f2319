#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/particles/float_range.h"
#include "engine/particles/particle_look.h"
#include "engine/render/enrolled.h"
#include "engine/render/light.h"
#include "engine/scene/transform.h"

namespace engine {

/// `Callback` calls `HandleParticlesStopped` on the components of the system's object.
enum class StopAction { None, Callback };

/// Lets particles shine like copies of a lamp.
struct ParticleLights {
    static void Describe(TypeBuilder<ParticleLights>& type);

    bool Enabled = false;
    Ref<engine::Light> Light;
    int MaxLights = 20;
    /// The share of the particles that shine.
    float Ratio = 1.0f;
    float IntensityMultiplier = 1.0f;
};

/// Emits, moves and draws particles. The systems on the objects below it are its children: they
/// play and stop with it, and are painted over it. Disabling a system removes its particles.
///
/// Particles are born after `HandleFrame`, so an effect can be activated, placed and played in any
/// order within a frame. They never draw on the launch's random numbers.
class ParticleSystem : public Enrolled<ParticleSystem> {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// For `Runtime`.
    static void AdvanceAll();
    static void DrawAll(DrawList& list);

    bool PlayOnEnable = true;
    /// What happens when the system and its children have emitted all and the last particle is
    /// gone.
    StopAction WhenStopped = StopAction::None;
    /// In `Self`, particles move with the object. In both, all lengths follow the object's scale.
    Space SimulationSpace = Space::World;

    // When they are born: after `Delay`, `Burst` at once and then `Rate` a second for `Duration`.
    float Delay = 0.0f;
    int Burst = 0;
    float Rate = 0.0f;
    float Duration = 1.0f;
    bool Loop = false;
    int MaxParticles = 1000;

    // Where: each heads `Spread` degrees away from `Direction`, and starts `Radius` along its way.
    Vec3 Direction = kForward;
    FloatRange Spread{0.0f, 180.0f};
    FloatRange Radius;

    // As what.
    FloatRange Life{1.0f, 1.0f};
    FloatRange Speed;
    FloatRange Size{0.2f, 0.2f};
    FloatRange Angle;
    FloatRange Spin;
    Color StartColor;
    /// Each particle takes one of these by chance, times `StartColor`.
    std::vector<Color> Palette;
    /// Multiplies in the `StartColor` of the system above as well.
    bool TakesParentColor = false;

    // How they move. Gravity and drift keep to the world's axes.
    float Gravity = 0.0f;
    /// Speed falls by a factor of e this many times a second.
    float Drag = 0.0f;
    /// A steady velocity on top of their own.
    Vec3 Drift{0.0f};

    ParticleLook Look;
    ParticleLights Lights;

    /// Starts emitting from the beginning, children included. Does nothing while disabled.
    void Play();
    /// Stops emitting, children included. The particles that there are live on.
    void Stop();
    /// One particle, at once, as if the object stood at `position` in the world.
    void Emit(const Vec3& position);

    /// Whether it, or a child, has particles or is yet to emit some.
    bool IsPlaying() const;

    std::span<const Particle> Particles() const { return particles_; }

protected:
    void HandleValidated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void Restart();
    void Advance(float seconds);
    void Move(float seconds);
    /// How many particles are due in this frame.
    int AdvanceEmission(float seconds);
    Vec3 NextHeading() const;
    Color NextColor() const;
    void Draw(DrawList& list) const;

    /// The system itself, then its children.
    std::vector<Ref<ParticleSystem>> Family() const;
    Ref<ParticleSystem> ParentSystem() const;

    std::vector<Particle> particles_;
    /// Seconds into `Duration`: negative during the delay.
    float clock_ = 0.0f;
    /// The part of a particle that `Rate` has not yet added up to a whole one.
    float owed_ = 0.0f;
    std::size_t bornCount_ = 0;
    std::uint64_t paintOrder_ = 0;
    bool isEmitting_ = false;
    bool isBurstDue_ = false;
    bool awaitsStop_ = false;
};

}  // namespace engine
