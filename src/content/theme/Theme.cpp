/*
 * Turns the theme's surfaces and button kinds into box styles. Small builders stack up: Tile gives
 * a rounded gradient with a rim, Floating adds a shadow, and Raised puts a lip and that shadow on
 * a tile for buttons. Styles are returned by value, so a caller may alter its own without touching
 * the theme.
 */
#include "content/theme/Theme.h"

namespace brix::ui {
namespace {

// Not a measured size: it lies far beyond half a widget's height, so one value rounds pills of
// differing sizes.
constexpr float kPillRadius = 10000;

constexpr BoxStyle Tile(float radius, Color top, Color bottom, float borderWidth, Color border) {
    return {.radius = radius, .top = top, .bottom = bottom, .borderWidth = borderWidth, .borderColor = border};
}

constexpr BoxStyle Floating(BoxStyle box, float blur, float drop) {
    box.shadowBlur = blur;
    // Up is positive, so a drop of 14 becomes an offset of -14.
    box.shadowOffset = {0, -drop};
    box.shadowColor = Color::Hex(0x020617, 0.5F);
    return box;
}

constexpr BoxStyle Raised(std::uint32_t top, std::uint32_t bottom, std::uint32_t rim, std::uint32_t lip) {
    BoxStyle box = Tile(28, Color::Hex(top), Color::Hex(bottom), 3, Color::Hex(rim));
    box.lipHeight = 9;
    box.lipColor = Color::Hex(lip);
    return Floating(box, 14, 6);
}

}  // namespace

BoxStyle BoxOf(Surface surface) {
    constexpr auto hex = [](std::uint32_t rgb, float alpha = 1) { return Color::Hex(rgb, alpha); };
    switch (surface) {
        case Surface::Panel: return Floating(Tile(40, hex(0x1B3278), hex(0x0E1B4A), 3, hex(0x3A59B5)), 40, 14);
        case Surface::Card: return Tile(22, hex(0x2A4699), hex(0x213A85), 2, hex(0x3856B0));
        case Surface::Highlight: return Tile(22, hex(0x3559C4), hex(0x2846A3), 4, kYellow);
        case Surface::Success: return Tile(22, hex(0x1C8A5A), hex(0x146B48), 2, hex(0x35B878));
        case Surface::Well: return Tile(24, hex(0x070F2E), hex(0x0B173F), 2, hex(0x22387F));
        case Surface::Glass: return Tile(26, hex(0x12245A, 0.86F), hex(0x0A1438, 0.86F), 2, hex(0x5B79CF, 0.7F));
        case Surface::Paper: return Floating({.radius = 36, .top = kWhite, .bottom = hex(0xE8EEFF)}, 30, 10);
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new surface is missing above.
    return {};
}

BoxStyle BoxOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Main: return Raised(0xFFE23D, 0xFFC20E, 0xFFF09A, 0xC27C00);
        case ButtonKind::Secondary: return Raised(0x3F95FF, 0x2160DE, 0x7DB9FF, 0x143C9C);
        case ButtonKind::Success: return Raised(0x36D17C, 0x17A055, 0x86EDB2, 0x0C6B39);
        case ButtonKind::Danger: return Raised(0xFF6467, 0xDE3140, 0xFF9D9E, 0x951B2C);
        case ButtonKind::Quiet: return Raised(0x2A4699, 0x1B3278, 0x4A69C4, 0x0B173F);
    }
    return {};
}

BoxStyle FlatBox(Color color, float radius) {
    return {.radius = radius, .top = color, .bottom = color};
}

BoxStyle PillBox(Color color) {
    // White takes on the colour's own alpha, so the blend lightens a see-through pill without
    // making it more solid.
    return {.radius = kPillRadius,
            .top = Lerp(color, kWhite.WithAlpha(color.a), 0.18F),
            .bottom = color * Color{0.94F, 0.84F, 0.84F, 1}};
}

Color InkOf(ButtonKind kind) {
    return kind == ButtonKind::Main ? kInk : kWhite;
}

}  // namespace brix::ui
