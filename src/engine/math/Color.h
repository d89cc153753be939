/*
 * Holds a colour as four floats and does arithmetic channel by channel. The operators treat alpha
 * like the other channels and do not clamp, so sums, differences and products can leave 0..1; Lerp
 * clamps only its t.
 */
#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace brix {

/// An sRGB colour with straight alpha, each channel in 0..1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 255 / 255 = 1, 128 / 255 = about 0.502, and 0. Bits above the lowest 24
        // are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Fades alpha as well: opaque white times 0.5 is half transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color a, Color b, float t) {
    return a + (b - a) * math::Clamp01(t);
}

}  // namespace brix
