#pragma once

namespace brix {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutExpo,
    OutElastic,
    OutBounce,
};

/// Maps 0 to 0 and 1 to 1; the back and elastic curves overshoot in between.
float Eased(Ease ease, float t);

}  // namespace brix
