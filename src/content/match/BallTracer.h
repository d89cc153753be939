#pragma once

#include <deque>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace brix {

/// Draws a bright head and a fading tail on the ball that it is added to. They keep their size on the screen, where a
/// ball at the far boundary would be a pixel or two.
class BallTracer final : public Renderer {
public:
    /// The tracer shows only while `ball` does.
    explicit BallTracer(Renderer& ball) : ball(ball) {}

    void Submit(RenderQueue& queue) override;

private:
    struct Sample {
        Vector3 position;
        double time = 0;
    };

    void OnLateUpdate() override;
    void AddTail(const RenderQueue& queue);
    void AddHead(const RenderQueue& queue);

    Ref<Renderer> ball;
    /// Oldest first.
    std::deque<Sample> path;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    MaterialPtr material = Material::Overlay(Color::White());
};

}  // namespace brix
