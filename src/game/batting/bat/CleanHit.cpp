#include "game/batting/bat/CleanHit.h"

#include <cmath>

#include "engine/math/Math.h"

namespace brix {
namespace {

/// Where a closed face sends the ball, in degrees above the ground, still and swinging at full pace. The face opens
/// over a short stretch of the opening, so that few hits go at the height of a fielder's hands.
constexpr float kStillClosedRise = -70;
constexpr float kSwingingClosedRise = -55;
constexpr float kOpensFrom = 0.3F;
constexpr float kOpenAt = 0.7F;
/// How much straighter than the swing a closed face plays the ball.
constexpr float kStraightening = 4;

/// Level, or `otherwise` when that has no length.
Vector3 Flat(Vector3 direction, Vector3 otherwise) {
    const Vector3 level = direction.WithY(0);
    return level.Length() > 1e-4F ? level.Normalized() : otherwise;
}

}  // namespace

Vector3 CleanHitDirection(Vector3 line, BatFace face, float openRise) {
    const float lift = math::SmoothStep(math::InverseLerp(kOpensFrom, kOpenAt, face.opening));
    const float closedRise = math::Lerp(kStillClosedRise, kSwingingClosedRise, math::Clamp01(face.pace));
    const Vector3 level = Flat(line, Vector3::Forward());
    const Vector3 straighter = (level + Vector3::Forward() * kStraightening).Normalized();
    const Vector3 way = Flat(Lerp(straighter, level, lift), lift < 0.5F ? straighter : level);
    const float rise = math::Lerp(closedRise, openRise, lift) * math::kDegToRad;
    return way * std::cos(rise) + Vector3::Up() * std::sin(rise);
}

}  // namespace brix
