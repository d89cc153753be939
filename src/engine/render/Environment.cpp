/*
 * Builds the sky dome on first request by turning a coloured profile around the vertical axis,
 * then keeps it.
 */
#include "engine/render/Environment.h"

#include <cmath>

#include "engine/render/Primitives.h"

namespace brix {
namespace {

constexpr int kDomeSegments = 32;

}  // namespace

const MeshPtr& Environment::SkyDome() {
    if (dome || sky.empty()) return dome;
    std::vector<Primitives::ProfilePoint> profile = {{0, -1, sky.front().color}};
    for (const SkyStop& stop : sky) {
        const float angle = stop.elevation * math::kDegToRad;
        // A stop at 30 degrees lies 0.87 out and 0.5 up, on the unit circle.
        profile.push_back({std::cos(angle), std::sin(angle), stop.color});
    }
    profile.push_back({0, 1, sky.back().color});
    dome = Primitives::Lathe(profile, kDomeSegments);
    return dome;
}

}  // namespace brix
