/*
 * Simulates bursts of particles in world space and turns the live ones into a single mesh for each
 * queue that asks. OnEnable seeds the generator and arms the first burst; OnLateUpdate moves and
 * ages what is in the air, then throws the bursts that are due. Submit refills the shared mesh
 * with glowing fans or flat quads, which have to be rebuilt per camera because sparks turn towards
 * the viewer. Particles do not follow the object once thrown.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/EngineState.h"
#include "engine/core/Time.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"

namespace brix {
namespace {

/// A spark's tail covers the way that it came in this many seconds.
constexpr float kTailSeconds = 0.12F;
constexpr float kSparkCoreWhiteness = 0.55F;
constexpr float kFlakeDegreesPerSecond = 420;
constexpr float kFlakeAspect = 0.6F;
constexpr float kFlakeFadeSeconds = 0.4F;

// This generator only hands out seeds: a system takes the next number from it when it is enabled.
struct ParticleSeeds {
    RandomGenerator generator;
};

}  // namespace

// Makes the next update burst at once. The reset also drops the debt that untilBurst builds up
// while nothing is emitted, which would otherwise come out as a string of bursts. On an inactive
// object isEmitting stays false, so IsPlaying does not report a system that is not running.
void ParticleSystem::Play() {
    isEmitting = IsActiveAndEnabled();
    untilBurst = 0;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    random = RandomGenerator(EngineState<ParticleSeeds>().generator.Next());
    isEmitting = playOnEnable;
    untilBurst = 0;
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    const float delta = Time::Delta();
    // Exponential decay makes the loss of speed independent of the frame rate: two steps of 0.25 s
    // slow a particle as much as one of 0.5 s.
    const float keptSpeed = std::exp(-style.drag * delta);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * keptSpeed - Vector3::Up() * (style.gravity * delta);
        particle.position += particle.velocity * delta;
        particle.age += delta;
    }
    // Old particles go before new ones come, so a fresh burst keeps age 0 until the next update.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    untilBurst -= delta;
    while (isEmitting && untilBurst <= 0) {
        Burst();
        // With an interval of 0 this ends the loop after one burst; adding 0 to untilBurst never
        // would.
        isEmitting = style.burstInterval > 0;
        // Adding, not assigning, carries the overshoot on: at -0.2 with an interval of 1 and a
        // factor of 0.9, the next burst is due in 0.7 s. A long frame may throw several.
        untilBurst += style.burstInterval * random.Range(0.6F, 1.4F);
    }
}

// One origin and one colour serve the whole burst, while direction, speed, size and lifetime are
// drawn per particle. The style needs at least one colour, as at() throws on an empty list.
void ParticleSystem::Burst() {
    const auto within = [this](float extent) { return random.Range(-extent, extent); };
    const auto pick = [this](ParticleStyle::Range range) { return random.Range(range.low, range.high); };
    const Vector3 origin =
        gameObject->TransformPoint({within(style.area.x), within(style.area.y), within(style.area.z)});
    const Quaternion rotation = gameObject->Rotation();
    const Color color = style.colors.at(random.Range(0, static_cast<int>(style.colors.size())));
    for (int i = 0; i < style.burstSize; ++i) {
        particles.push_back({.position = origin,
                             .velocity = rotation * RandomDirection(style.spread) * pick(style.speed),
                             .spinAxis = RandomDirection(180),
                             .color = color,
                             .size = pick(style.size),
                             .lifetime = pick(style.lifetime)});
    }
}

// Returns a unit vector within `spread` degrees of +y. Equal bands of height on a sphere have
// equal areas, so an even choice of height spreads directions evenly: 60 degrees gives heights
// from 0.5 to 1, and 180 gives -1 to 1.
Vector3 ParticleSystem::RandomDirection(float spread) {
    const float height = random.Range(std::cos(spread * math::kDegToRad), 1.0F);
    const float radius = std::sqrt(1 - math::Clamp01(height * height));
    const float angle = random.Range(0.0F, 2 * math::kPi);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

void ParticleSystem::Submit(RenderQueue& queue) {
    if (particles.empty()) return;
    const bool areSparks = style.shape == ParticleStyle::Shape::Spark;
    material->blend = areSparks ? Material::Blend::Additive : Material::Blend::Transparent;
    mesh->Clear();
    for (const Particle& particle : particles) areSparks ? AddSpark(particle, queue.viewToWorld) : AddFlake(particle);
    mesh->EndPart();
    // The vertices are already in world space, hence the identity matrix.
    queue.Add(mesh, {&material, 1}, Matrix{}, false);
}

void ParticleSystem::AddSpark(const Particle& particle, const Matrix& viewToWorld) {
    // Taking away the part along the view axis lays the streak flat in the view plane.
    const Vector3 across = particle.velocity - viewToWorld.z * Dot(particle.velocity, viewToWorld.z);
    // A particle that stands still or flies straight along the view axis has no direction on
    // screen, so the camera's up stands in and nothing of zero length is normalized.
    const Vector3 ahead = (across.LengthSquared() > 0 ? across.Normalized() : viewToWorld.y) * particle.size;
    const Vector3 side = Cross(ahead, viewToWorld.z);
    const float spent = particle.age / particle.lifetime;
    const Color core = Lerp(particle.color, Color::White(), kSparkCoreWhiteness * (1 - spent));

    const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
    // The centre stays bright for long and then drops: at half its life the alpha is still 0.75.
    mesh->vertices.push_back({.position = particle.position, .color = Vertex::Pack(core.WithAlpha(1 - spent * spent))});
    const auto rim = Vertex::Pack(particle.color.WithAlpha(0));
    // The third tip is the tail. At 5 units per second across the view it reaches 0.6 units
    // further back than the tip ahead reaches forward.
    for (const Vector3 tip : {ahead, side, -ahead - across * kTailSeconds, -side}) {
        mesh->vertices.push_back({.position = particle.position + tip, .color = rim});
    }
    // Four triangles fan out from the centre, vertex 0, and the last one closes the ring at vertex
    // 1.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}) mesh->indices.push_back(first + corner);
}

void ParticleSystem::AddFlake(const Particle& particle) {
    // Counting from the end of its life gives each flake of a burst an angle of its own.
    const float left = particle.lifetime - particle.age;
    // The corners lie at -1 and 1, so half the size is the right scale.
    const Matrix frame =
        Matrix::Compose(particle.position, Quaternion::AngleAxis(left * kFlakeDegreesPerSecond, particle.spinAxis),
                        Vector3{1, kFlakeAspect, 1} * (particle.size / 2));
    // Brightness follows the flake's normal along world z: 0.7 when edge-on, 1 when square to it,
    // and the same for front and back.
    const float glint = math::Lerp(0.7F, 1, std::abs(frame.z.Normalized().z));
    // The ratio falls below 1 only in the last 0.4 s; with 0.2 s left it is 0.5.
    const auto color = Vertex::Pack((particle.color * glint).WithAlpha(left / kFlakeFadeSeconds));

    const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (const Vector3 corner : {Vector3{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        mesh->vertices.push_back({.position = frame.Point(corner), .color = color});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(first + corner);
}

}  // namespace brix
