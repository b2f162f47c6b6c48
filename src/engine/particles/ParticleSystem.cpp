/*
 * Keeps each system's particles in one vector and steps them on the CPU. Advance moves and culls
 * the living before it emits, so a newborn is first moved a frame later. Play resets the clock,
 * EmitDue turns elapsed time and distance travelled into a count, and Spawn draws each particle's
 * values from the style. A OneShotEffect polls Alive on the systems under it and switches its
 * object off when all are done.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/RenderScene.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81F;
constexpr float kGroundGrip = 0.6F;   // the share of its sliding and spinning that a particle keeps at a bounce
constexpr float kRestHeight = 0.06F;  // so that what has landed is not half buried
constexpr float kLongestStride = 5;   // a longer move in one frame is a jump, and leaves no particles
constexpr size_t kHandfulReserved = 8;
}  // namespace

void ParticleSystem::OnCreate() {
    random = RandomStream(Use<RenderScene>().seeds.Next());
    // At 20 a second and lifetimes up to 1.5 seconds, about 30 are alive at once. This is only a
    // first reservation: the vector still grows for particles earned by movement or by Emit.
    const auto steady = size_t(style.rate * style.lifetime.high);
    particles.reserve(size_t(style.burst) + steady + kHandfulReserved);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    Clear();
}

// `lastPosition` is not set here but when the delay has run out, so movement during the delay
// leaves no trail.
void ParticleSystem::Play() {
    emitting = true;
    burstDone = false;
    age = 0;
    owed = 0;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(Position());
}

void ParticleSystem::Advance() {
    const float delta = style.realTime ? Time::UnscaledDelta() : Time::Delta();
    Move(delta);
    if (emitting) EmitDue(delta);
}

void ParticleSystem::Move(float delta) {
    const float fall = style.gravity * kGravity * delta;
    // Dividing keeps the factor between 0 and 1 however long the frame: drag 2 over 0.1 s gives 1
    // / 1.2 = 0.83. Subtracting drag * delta from 1 could turn the velocity round.
    const float kept = 1 / (1 + style.drag * delta);
    const float wander = style.turbulence * delta;
    for (Particle& particle : particles) {
        particle.remainingLifetime -= delta;
        particle.velocity.y -= fall;
        if (wander > 0) {
            // Two triangle waves, a quarter turn apart, push it round in a loop of its own.
            const float phase = particle.remainingLifetime * 0.8F + particle.variation * 7;
            // Each wave runs from -1 to 1: phase 0 gives (1, 0), phase 0.25 gives (0, -1). A loop
            // takes 1 / 0.8 = 1.25 seconds, and `variation` sets where in it a particle starts.
            const Vec2 push = glm::abs(glm::fract(Vec2{phase, phase + 0.25F}) - 0.5F) * 4.F - 1.F;
            particle.velocity += Vec3{push.x, 0, push.y} * wander;
        }
        particle.velocity *= kept;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        // Only falling particles bounce, so one that is already rising is not turned back down.
        // With `local`, this height is measured in the object's space.
        if (style.bounce && particle.position.y < kRestHeight && particle.velocity.y < 0) {
            particle.position.y = kRestHeight;
            particle.velocity *= Vec3{kGroundGrip, -*style.bounce, kGroundGrip};
            particle.spin *= kGroundGrip;
        }
    }
    // The test includes 0, so a particle ended from outside goes even when delta is 0.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::EmitDue(float delta) {
    age += delta;
    if (age < style.delay) return;
    const Vec3 position = Position();
    // Waits for the first frame past the delay. Setting `lastPosition` here makes the first stride
    // 0.
    if (!burstDone) {
        burstDone = true;
        lastPosition = position;
        Emit(style.burst);
    }

    float stride = Distance(lastPosition, position);
    if (stride > kLongestStride) {
        lastPosition = position;
        stride = 0;
    }
    owed += style.rate * delta + style.ratePerUnit * stride;
    const int due = int(owed);
    // At 0.8 particles a frame, the first frame emits none and the second has 1.6: one is emitted
    // and 0.6 carried over. What maxParticles holds back is dropped, not owed.
    owed -= float(due);
    for (int i = 1; i <= due && int(particles.size()) < style.maxParticles; ++i) {
        // Spreads the frame's particles along the path, so a fast object leaves no clumps: four of
        // them land at a quarter, a half, three quarters and the end.
        Spawn(Lerp(lastPosition, position, float(i) / float(due)));
    }
    lastPosition = position;
    // Tested after emitting, so a duration of 0 still gives its burst.
    if (!style.loop && age >= style.delay + style.duration) emitting = false;
}

Vec3 ParticleSystem::DrawDirection() {
    const float around = random.Range(0.F, 2 * kPi);
    if (style.flat && style.spread >= 180) return {std::sin(around), 0, std::cos(around)};
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them round the axis. Spread 0 always gives 1, the axis itself; 180 gives -1 to 1,
    // the whole sphere.
    const float along = random.Range(std::cos(style.spread * kToRadians), 1.F);
    const float across = std::sqrt(std::max(0.F, 1 - along * along));
    const Vec3 axis = Normalized(style.direction);
    // The cross product vanishes for parallel vectors, so an axis within about 26 degrees of
    // vertical is crossed with kRight instead.
    const Vec3 side = Normalized(Cross(axis, std::abs(axis.y) < 0.9F ? kUp : kRight));
    return axis * along + (side * std::cos(around) + Cross(axis, side) * std::sin(around)) * across;
}

void ParticleSystem::Spawn(Vec3 origin) {
    const auto inCube = [this] { return Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})}; };
    Vec3 offset = style.box == kZero ? kZero : inCube() * style.box * 0.5F;
    if (style.radius > 0) {
        const Vec3 away = Normalized(style.flat ? Flat(inCube()) : inCube());
        // The square root evens out distances over a disc: a quarter of the draws fall within half
        // the radius.
        offset += away * style.radius * std::sqrt(random.Value());
    }

    Particle& particle = particles.emplace_back();
    particle.position = offset;
    if (style.speed.high != 0) {
        particle.velocity = DrawDirection();
        particle.velocity *= Draw(style.speed);
    }
    particle.lifetime = particle.remainingLifetime = Draw(style.lifetime);
    particle.size = Draw(style.size);
    particle.variation = random.Value();
    if (style.spin.high != 0) {
        particle.angle = random.Range(0.F, 360.F);
        particle.spin = Draw(style.spin);
        if (random.Value() < 0.5F) particle.spin = -particle.spin;
    }
    // Local particles stay in the object's space, so neither `origin` nor the object's scale is
    // applied to them here.
    if (style.local) return;

    const float scale = std::abs(gameObject->WorldScale().x);
    particle.position = origin + gameObject->TransformDirection(offset * scale);
    particle.velocity = gameObject->TransformDirection(particle.velocity * scale);
    particle.size *= scale;
}

void OneShotEffect::OnCreate() { systems = gameObject->GetAllInChildren<ParticleSystem>(Search::IncludeInactive); }

void OneShotEffect::OnLateFrame() {
    age += Time::Delta();
    // A system counts as alive during its delay too, so a late starter is not cut off. One that
    // loops holds the effect open until it is stopped.
    if (age >= leastSeconds && std::ranges::none_of(systems, &ParticleSystem::Alive)) Deactivate();
}

}  // namespace engine
