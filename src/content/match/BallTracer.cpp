/*
 * Records where the ball has been in OnLateUpdate, and rebuilds one mesh from that path in Submit:
 * a ribbon that narrows and fades with age, then a disc at the newest point. Both are turned to
 * the camera and sized by their distance from it.
 */
#include "content/match/BallTracer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"

namespace brix {
namespace {

constexpr double kTailSeconds = 0.4;
constexpr Color kTailColor = Color::Hex(0xFFF3A0, 0.8F);
/// As a share of half the view's height.
constexpr float kRadius = 0.013F;
constexpr std::uint32_t kHeadCorners = 12;

float RadiusAt(Vector3 position, const RenderQueue& queue) {
    return kRadius * queue.halfSize.y * Distance(position, queue.camera.gameObject->Position());
}

}  // namespace

void BallTracer::OnLateUpdate() {
    if (!ball->IsActiveAndEnabled()) {
        // A ball shown again elsewhere must not trail a line from its old place.
        path.clear();
    } else if (Time::Delta() > 0) {
        // The new sample has the current time, so the trimming loop stops before the path is
        // empty.
        path.push_back({gameObject->Position(), Time::Now()});
        while (path.front().time < Time::Now() - kTailSeconds) path.pop_front();
    }
}

void BallTracer::Submit(RenderQueue& queue) {
    if (path.empty()) return;
    mesh->Clear();
    // The tail goes first, as its indices count from vertex 0.
    AddTail(queue);
    AddHead(queue);
    mesh->EndPart();
    queue.Add(mesh, {&material, 1}, Matrix{}, false);
}

void BallTracer::AddTail(const RenderQueue& queue) {
    for (std::uint32_t i = 1; i < path.size(); ++i) {
        const Vector3 position = path[i].position;
        // 1 at the head, 0 at the tail's end: a sample 0.1 s older than the newest gives 0.75, for
        // width and opacity alike.
        const auto life = static_cast<float>(1 - (path.back().time - path[i].time) / kTailSeconds);
        const Vector3 across = Cross(position - path[i - 1].position, queue.viewToWorld.z).Normalized();
        for (const float side : {-1.0F, 1.0F}) {
            mesh->vertices.push_back({.position = position + across * (side * life * RadiusAt(position, queue)),
                                      .color = Vertex::Pack(kTailColor.WithAlpha(kTailColor.a * life))});
        }
        // The first pair of vertices has nothing to join yet. From then on each step joins the
        // last two pairs: i = 3 uses vertices 2 to 5.
        if (i == 1) continue;
        for (const std::uint32_t corner : {0, 1, 2, 1, 3, 2}) mesh->indices.push_back(2 * (i - 2) + corner);
    }
}

void BallTracer::AddHead(const RenderQueue& queue) {
    const Vector3 centre = path.back().position;
    const float radius = RadiusAt(centre, queue);
    const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (std::uint32_t corner = 0; corner < kHeadCorners; ++corner) {
        const float angle = 2 * math::kPi * static_cast<float>(corner) / kHeadCorners;
        mesh->vertices.push_back(
            {.position =
                 centre + (queue.viewToWorld.x * std::cos(angle) + queue.viewToWorld.y * std::sin(angle)) * radius});
        if (corner >= 2) mesh->indices.insert(mesh->indices.end(), {first, first + corner - 1, first + corner});
    }
}

}  // namespace brix
