/*
 * Turns linear progress into eased progress. Eased settles the two ends itself and picks a curve
 * for what lies between; most Out and InOut curves are derived from an In curve by mirroring it.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Math.h"

namespace brix {
namespace {

float InSine(float t) {
    return 1 - std::cos(t * math::kPi / 2);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}

float InBack(float t) {
    constexpr float kOvershoot = 1.70158F;  // Ten percent.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Runs the curve backwards and upside down: for InQuad at 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3F;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * math::kPi / kPeriod);
}

/// A fall that takes one unit of `x`, then three hops, each half as long as the one before.
float OutBounce(float t) {
    // After each step `x` is measured from the middle of the current hop, so it runs from -halfHop
    // to halfHop. At t = 0.5, x = 1.375 becomes -0.125 with halfHop 0.5, which gives 1 - 0.25 +
    // 0.015625, about 0.766. The 0.2 limit ends the halving after the third hop.
    float x = t * 2.75F;
    float halfHop = 1;
    while (x > halfHop && halfHop > 0.2F) {
        x -= 1.5F * halfHop;
        halfHop /= 2;
    }
    return 1 - halfHop * halfHop + x * x;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact whatever the curve: OutExpo by itself would stop at 1 - 1/1024.
    if (t <= 0 || t >= 1) return math::Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return Out(InSine, t);
        case Ease::InOutSine: return InOut(InSine, t);
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out(InQuad, t);
        case Ease::InOutQuad: return InOut(InQuad, t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(InCubic, t);
        case Ease::InOutCubic: return InOut(InCubic, t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(InBack, t);
        case Ease::InOutBack: return InOut(InBack, t);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace brix
