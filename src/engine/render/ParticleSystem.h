#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace brix {

/// What a ParticleSystem throws out. Each range gives the least and the most.
struct ParticleStyle {
    enum class Shape {
        /// A glowing streak that fades.
        Spark,
        /// A tumbling piece of paper.
        Flake,
    };
    struct Range {
        float low = 1;
        float high = 1;
    };

    Shape shape = Shape::Spark;
    int burstSize = 20;
    /// Seconds from one burst to the next; 0 for a single burst.
    float burstInterval = 0;
    /// Half the size of the box, around the object, in which each burst starts.
    Vector3 area;
    /// A burst has one of these colours.
    std::vector<Color> colors = {Color::White()};
    /// The widest angle between a particle's path and the object's +y; 180 is all round.
    float spread = 180;
    Range speed;
    Range lifetime;
    Range size{0.1F, 0.1F};
    float gravity = 0;
    /// The rate at which speed decays, per second.
    float drag = 0;
};

/// Throws out particles, which then move through the world in game time. Hiding the object removes them.
class ParticleSystem : public Renderer {
public:
    ParticleStyle style;
    bool playOnEnable = true;

    void Play();
    /// Throws out no more; those in the air live on.
    void Stop() { isEmitting = false; }
    bool IsPlaying() const { return isEmitting || !particles.empty(); }

    void Submit(RenderQueue& queue) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Vector3 spinAxis;
        Color color;
        float size = 0;
        float age = 0;
        float lifetime = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Burst();
    Vector3 RandomDirection(float spread);
    void AddSpark(const Particle& particle, const Matrix& viewToWorld);
    void AddFlake(const Particle& particle);

    std::vector<Particle> particles;
    bool isEmitting = false;
    float untilBurst = 0;
    /// Not the game's generator: what is merely seen must not change a match.
    RandomGenerator random;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    MaterialPtr material = Material::Overlay(Color::White());
};

}  // namespace brix
