/*
 * Emits, moves and draws particles, and reports when a system has run out. AdvanceAll lets each
 * enabled system emit and then move its particles, and only afterwards sends the stop callbacks;
 * DrawAll paints in the order of enabling. Play, Stop and IsPlaying work on the whole Family,
 * while clock_, owed_ and isBurstDue_ pace each system by itself. awaitsStop_ is set by Restart
 * and Emit and cleared when the callback is sent, so one run reports once.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/require.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr int kMostParticles = 100'000;

/// Steps of this share of a turn spread any number of particles evenly round a circle.
constexpr double kGoldenTurn = 0.381966;

/// Apart from the launch's generator, so that effects never change how a seed plays.
struct ParticleRandom : RandomGenerator {};

// Holds the last number given out. HandleEnabled raises it, so a system enabled again moves to the
// top.
struct PaintOrder {
    std::uint64_t Last = 0;
};

// One number for a scale that may differ by axis, with mirroring ignored: (1, 2, -3) gives 2.
float SizeOf(const Transform& transform) {
    const Vec3 scale = glm::abs(transform.WorldScale());
    return (scale.x + scale.y + scale.z) / 3.0f;
}

Particle InWorld(Particle particle, const Mat4& localToWorld, float scale) {
    // A fourth component of 1 lets the matrix move the point; the 0 below leaves a velocity turned
    // and scaled but not shifted.
    particle.Position = Vec3(localToWorld * Vec4(particle.Position, 1.0f));
    particle.Velocity = Vec3(localToWorld * Vec4(particle.Velocity, 0.0f));
    particle.Size *= scale;
    return particle;
}

}  // namespace

void ParticleLights::Describe(TypeBuilder<ParticleLights>& type) {
    type.Field("Enabled", &ParticleLights::Enabled)
        .Field("Light", &ParticleLights::Light)
        .Field("MaxLights", &ParticleLights::MaxLights)
        .Field("Ratio", &ParticleLights::Ratio)
        .Field("IntensityMultiplier", &ParticleLights::IntensityMultiplier);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field("PlayOnEnable", &ParticleSystem::PlayOnEnable)
        .Field("WhenStopped", &ParticleSystem::WhenStopped)
        .Field("SimulationSpace", &ParticleSystem::SimulationSpace)
        .Field("Delay", &ParticleSystem::Delay)
        .Field("Burst", &ParticleSystem::Burst)
        .Field("Rate", &ParticleSystem::Rate)
        .Field("Duration", &ParticleSystem::Duration)
        .Field("Loop", &ParticleSystem::Loop)
        .Field("MaxParticles", &ParticleSystem::MaxParticles)
        .Field("Direction", &ParticleSystem::Direction)
        .Field("Spread", &ParticleSystem::Spread)
        .Field("Radius", &ParticleSystem::Radius)
        .Field("Life", &ParticleSystem::Life)
        .Field("Speed", &ParticleSystem::Speed)
        .Field("Size", &ParticleSystem::Size)
        .Field("Angle", &ParticleSystem::Angle)
        .Field("Spin", &ParticleSystem::Spin)
        .Field("StartColor", &ParticleSystem::StartColor)
        .Field("Palette", &ParticleSystem::Palette)
        .Field("TakesParentColor", &ParticleSystem::TakesParentColor)
        .Field("Gravity", &ParticleSystem::Gravity)
        .Field("Drag", &ParticleSystem::Drag)
        .Field("Drift", &ParticleSystem::Drift)
        .Field("Look", &ParticleSystem::Look)
        .Field("Lights", &ParticleSystem::Lights);
}

void ParticleSystem::AdvanceAll() {
    for (ParticleSystem* system : AllEnabled()) {
        system->Advance(Time::DeltaTime());
    }

    // A callback may disable or destroy any system, so they come after the walk.
    std::vector<Ref<ParticleSystem>> stopped;
    // A second walk, because IsPlaying looks at the family as well, and all of its members must
    // have advanced first.
    for (ParticleSystem* system : AllEnabled()) {
        if (system->awaitsStop_ && system->WhenStopped == StopAction::Callback &&
            !system->IsPlaying()) {
            stopped.emplace_back(system);
        }
    }
    for (const Ref<ParticleSystem>& system : stopped) {
        // Checked again because an earlier callback may have destroyed, disabled or restarted this
        // system. The flag is cleared before sending, so a callback that calls Play sets it anew
        // for the next run.
        if (system && !system->IsPlaying() && std::exchange(system->awaitsStop_, false)) {
            World::SendParticlesStopped(system->GetSceneObject());
        }
    }
}

void ParticleSystem::DrawAll(DrawList& list) {
    // In the order they were enabled, which puts children over their parents and new over old.
    std::vector<ParticleSystem*> systems = AllEnabled();
    std::ranges::sort(systems, {}, &ParticleSystem::paintOrder_);
    for (const ParticleSystem* system : systems) {
        system->Draw(list);
    }
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& member : Family()) {
        member->Restart();
    }
}

// Ends only the emission. Living particles run their course, and IsPlaying stays true until the
// last one is gone.
void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& member : Family()) {
        member->isEmitting_ = false;
    }
}

// Takes a world position and does nothing when the system is full or disabled. It needs no Play
// first: particles emitted into an idle system still move, and their end is reported too.
void ParticleSystem::Emit(const Vec3& position) {
    if (!IsActiveAndEnabled() || std::cmp_greater_equal(particles_.size(), MaxParticles)) {
        return;
    }
    RandomGenerator& random = PerLaunch<ParticleRandom>();
    const Vec3 heading = NextHeading();
    // The braces evaluate in order, so rearranging these fields changes which random number each
    // one gets. Offset and velocity share one heading, which makes particles fly outward.
    Particle particle{
        .Position = heading * Radius.Draw(random),
        .Velocity = heading * Speed.Draw(random),
        .Color = NextColor(),
        .Size = Size.Draw(random),
        .Angle = Angle.Draw(random),
        .Spin = Spin.Draw(random),
        .Lifetime = Life.Draw(random),
        .Chance = random.Range(0.0f, 1.0f),
    };
    const Transform& transform = GetTransform();
    if (SimulationSpace == Space::World) {
        particle = InWorld(particle, transform.LocalToWorld(), SizeOf(transform));
        // InWorld has added the object's own position, and this swaps it for the requested one.
        // With the object at x = 5, an offset of 1 and a request at 9: 6 + 9 - 5 = 10.
        particle.Position += position - transform.Position();
    } else {
        // Scale and rotation wait until Draw, which converts local particles each time.
        particle.Position += transform.InverseTransformPoint(position);
    }
    particles_.push_back(particle);
    // Turns the next heading one step further round.
    ++bornCount_;
    awaitsStop_ = true;
}

bool ParticleSystem::IsPlaying() const {
    // Generic because it is given both a raw pointer and the Refs of Family.
    const auto isBusy = [](const auto& system) {
        return system->isEmitting_ || !system->particles_.empty();
    };
    return isBusy(this) || std::ranges::any_of(Family(), isBusy);
}

void ParticleSystem::HandleValidated() {
    // MaxParticles comes first because it serves as the limit for Burst.
    RequireInRange("MaxParticles", MaxParticles, 0, kMostParticles);
    RequireInRange("Burst", Burst, 0, MaxParticles);
    RequireInRange("Rate", Rate, 0.0f, static_cast<float>(kMostParticles));
    RequireInRange("Duration", Duration, 0.02f, kInfinity);
    // Keeps Age / Lifetime from dividing by zero. Only Min is checked, since FloatRange refuses
    // data whose Max is lower.
    RequireInRange("Life", Life.Min, 0.02f, kInfinity);
    RequireInRange("Drag", Drag, 0.0f, kInfinity);
}

void ParticleSystem::HandleEnabled() {
    Enrolled::HandleEnabled();
    paintOrder_ = ++PerLaunch<PaintOrder>().Last;
    if (PlayOnEnable) {
        Restart();
    }
}

void ParticleSystem::HandleDisabled() {
    Enrolled::HandleDisabled();
    particles_.clear();
    isEmitting_ = false;
    // Disabling drops the particles without a stop callback.
    awaitsStop_ = false;
}

// Particles already alive are kept. The clock starts below zero by the delay, and the burst stays
// due until it reaches zero.
void ParticleSystem::Restart() {
    if (IsActiveAndEnabled()) {
        clock_ = -Delay;
        owed_ = 0.0f;
        isEmitting_ = true;
        isBurstDue_ = true;
        awaitsStop_ = true;
    }
}

void ParticleSystem::Advance(float seconds) {
    // Emission comes before Move, so newborns already travel and age in this step.
    for (int due = AdvanceEmission(seconds); due > 0; --due) {
        Emit(GetTransform().Position());
    }
    if (!particles_.empty()) {
        Move(seconds);
    }
}

void ParticleSystem::Move(float seconds) {
    // Makes the pull grow with the object in either space. World particles get the scale here;
    // local ones only lose the rotation, as Draw applies the scale later. At a uniform scale of 2
    // both fall twice as fast.
    const auto fromWorld = [this](const Vec3& vector) {
        return SimulationSpace == Space::World ? vector * SizeOf(GetTransform())
                                               : glm::inverse(GetTransform().Rotation()) * vector;
    };
    const Vec3 fall = fromWorld(kUp * (-Gravity * seconds));
    const Vec3 drift = fromWorld(Drift);
    // The exponential makes drag independent of the step: two steps of 0.5 s keep as much speed as
    // one of 1 s.
    const float speedKept = std::exp(-Drag * seconds);
    for (Particle& particle : particles_) {
        particle.Velocity = (particle.Velocity + fall) * speedKept;
        // Drift moves the particle without entering its velocity, so drag does not slow it and
        // Stretch does not show it.
        particle.Position += (particle.Velocity + drift) * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    // Whatever remains has a life below 1 when it is drawn. The order of the rest is kept.
    std::erase_if(particles_, [](const Particle& p) { return p.Age >= p.Lifetime; });
}

int ParticleSystem::AdvanceEmission(float seconds) {
    if (!isEmitting_) {
        return 0;
    }
    const float before = std::exchange(clock_, clock_ + seconds);
    if (clock_ < 0.0f) {
        return 0;
    }
    // Counts only time after the delay and, without Loop, before Duration ends. At a Rate of 10, a
    // step from -0.1 to 0.2 owes 2 particles, not 3.
    owed_ += Rate * ((Loop ? clock_ : std::min(clock_, Duration)) - std::max(before, 0.0f));
    // The small margin lets a sum such as 1.9999 count as 2 in spite of rounding. The fraction
    // stays owed: at a Rate of 10, steps of 0.05 s give 0, 1, 0, 1.
    const int steady = SaturateToInt(owed_ + 1e-3f);
    owed_ -= static_cast<float>(steady);
    const int burst = std::exchange(isBurstDue_, false) ? Burst : 0;

    if (!Loop) {
        // Without a rate there is nothing left after the burst, so emission ends at once.
        isEmitting_ = Rate > 0.0f && clock_ < Duration;
    } else if (clock_ >= Duration) {
        // Keeps the overshoot, so 1.05 with a Duration of 1 goes on from 0.05. The new burst comes
        // with the next step.
        clock_ -= Duration;
        isBurstDue_ = true;
    }
    // Bounds the loop in Advance, however long the step was.
    return std::min(SaturatingAdd(burst, steady), MaxParticles);
}

Vec3 ParticleSystem::NextHeading() const {
    // Even in the cosine is even over the surface of a sphere.
    const float along = PerLaunch<ParticleRandom>().Range(std::cos(glm::radians(Spread.Min)),
                                                          std::cos(glm::radians(Spread.Max)));
    // Rounding could push the difference just below zero, where the root would be NaN.
    const float across = std::sqrt(std::max(1.0f - along * along, 0.0f));
    // Births 0 to 3 stand at 0, 0.382, 0.764 and 0.146 of a turn. The product is taken in double
    // because a float would lose the fraction at high counts.
    const auto around =
        static_cast<float>(glm::fract(static_cast<double>(bornCount_) * kGoldenTurn)) * 2.0f * kPi;
    // The cone is built round the z axis and then turned to Direction.
    return LookRotation(Direction) *
           Vec3(across * std::cos(around), across * std::sin(around), along);
}

Color ParticleSystem::NextColor() const {
    Color color = StartColor;
    // Also keeps the remainder below from dividing by zero.
    if (!Palette.empty()) {
        color = color * Palette[PerLaunch<ParticleRandom>().Next() % Palette.size()];
    }
    if (const auto parent = TakesParentColor ? ParentSystem() : nullptr) {
        // Takes the parent's StartColor alone, not the colour drawn from its palette.
        color = color * parent->StartColor;
    }
    return color;
}

void ParticleSystem::Draw(DrawList& list) const {
    const bool isLocal = SimulationSpace == Space::Self;
    const Mat4& localToWorld = GetTransform().LocalToWorld();
    const float scale = SizeOf(GetTransform());
    const Light* lamp = Lights.Enabled ? Lights.Light.Get() : nullptr;
    // Stays 0 without a lamp, so the loop below reads lamp only when there is one.
    int lightsLeft = lamp ? Lights.MaxLights : 0;

    for (const Particle& particle : particles_) {
        const Billboard billboard = Look.BillboardOf(
            isLocal ? InWorld(particle, localToWorld, scale) : particle, list.GetView());
        list.AddBillboard(billboard);
        // Chance stays the same for life, so a particle does not flicker between lit and unlit. A
        // Ratio of 0.25 picks about a quarter, the oldest first, until MaxLights is used up.
        if (lightsLeft > 0 && particle.Chance < Lights.Ratio) {
            --lightsLeft;
            const float brightness = lamp->Intensity * Lights.IntensityMultiplier;
            // The alpha makes the light fade together with its particle.
            list.AddLight(
                {billboard.Position, lamp->Color * (brightness * billboard.Color.A), lamp->Range});
        }
    }
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
    return GetComponentsInChildren<ParticleSystem>();
}

Ref<ParticleSystem> ParticleSystem::ParentSystem() const {
    // The search begins one object up, so a system is not taken for its own parent. At the root
    // there is none.
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->GetComponentInParent<ParticleSystem>() : nullptr;
}

}  // namespace engine
