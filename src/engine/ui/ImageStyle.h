#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace brix {

/// A rounded box that needs no picture. Lengths are in canvas units.
struct BoxStyle {
    /// Anything from half the shorter side up gives a pill or a disc.
    float radius = 0;
    Color top{1, 1, 1, 1};
    Color bottom{1, 1, 1, 1};
    /// Turns the gradient: `top` is then on the left.
    bool sideways = false;
    float borderWidth = 0;
    Color borderColor{1, 1, 1, 1};
    /// A solid edge below the box, which makes it look raised.
    float lipHeight = 0;
    Color lipColor{0, 0, 0, 1};
    float shadowBlur = 0;
    Vector2 shadowOffset;
    Color shadowColor{0, 0, 0, 0};
    /// Slants the sides: units to the right for each unit up.
    float slant = 0;
};

/// How a picture meets a rectangle of another shape.
enum class ImageFit { Contain, Cover, Stretch };

/// Which way a partly filled image grows. The radial ways start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

}  // namespace brix
