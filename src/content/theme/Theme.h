#pragma once

#include "engine/ui/ImageStyle.h"
#include "engine/ui/TextStyle.h"

/// The game's one look: its colours, surfaces and kinds of text.
namespace brix::ui {

inline constexpr Color kWhite = Color::White();
inline constexpr Color kYellow = Color::Hex(0xFFDA19);
inline constexpr Color kOrange = Color::Hex(0xFF9F1C);
inline constexpr Color kGreen = Color::Hex(0x3DDC84);
inline constexpr Color kRed = Color::Hex(0xFF5A5F);
inline constexpr Color kBlue = Color::Hex(0x3FA2FF);
/// Quiet text on navy.
inline constexpr Color kMuted = Color::Hex(0xA9BBE3);
inline constexpr Color kNavy = Color::Hex(0x12245A);
/// Text on yellow or white, and outlines.
inline constexpr Color kInk = Color::Hex(0x0A1438);

inline constexpr float kLeastTextSize = 26;
inline constexpr float kLeastTouchSize = 110;

enum class Surface {
    /// The navy slab, with a shadow, that popups and screen sections are made of.
    Panel,
    /// A lighter tile on a panel: rows and items.
    Card,
    /// A card with a yellow rim: the chosen one, or the player's own.
    Highlight,
    /// A green card: done.
    Success,
    /// A dark hollow in a panel: lists, bars and fields.
    Well,
    /// See-through navy, over the 3D view or a picture.
    Glass,
    /// White, for speech.
    Paper,

};

enum class ButtonKind { Main, Secondary, Success, Danger, Quiet };

BoxStyle BoxOf(Surface surface);
BoxStyle BoxOf(ButtonKind kind);
/// A plain box in one colour.
BoxStyle FlatBox(Color color, float radius = 0);
/// Fully rounded and a little darker towards the bottom: the fill of a bar, a badge, a disc.
BoxStyle PillBox(Color color);
/// The colour of what is written on such a button.
Color InkOf(ButtonKind kind);

/// A kind of text. Vary one in passing: `kBody.Left().Tinted(kYellow)`.
struct TextLook {
    TextStyle style;
    Color color;

    template <class T>
    constexpr TextLook With(T TextStyle::*field, T value) const {
        TextLook look = *this;
        look.style.*field = value;
        return look;
    }

    constexpr TextLook Left() const { return With(&TextStyle::align, TextAlign::Left); }
    constexpr TextLook Right() const { return With(&TextStyle::align, TextAlign::Right); }
    constexpr TextLook Top() const { return With(&TextStyle::verticalAlign, VerticalAlign::Top); }
    constexpr TextLook Sized(float size) const { return With(&TextStyle::size, size); }
    constexpr TextLook Wrapped(bool wrap = true) const { return With(&TextStyle::wrap, wrap); }
    /// Without markup: for names and anything else that a player wrote.
    constexpr TextLook Verbatim() const { return With(&TextStyle::markup, false); }
    constexpr TextLook Tinted(Color tint) const { return {style, tint}; }
    /// Rimmed in navy, to be read on any picture.
    constexpr TextLook Outlined() const {
        return With(&TextStyle::outlineWidth, style.size / 18 + 1).With(&TextStyle::outlineColor, kInk).Shadowed(kInk);
    }
    constexpr TextLook Shadowed(Color shadow = kInk.WithAlpha(0.55F)) const {
        return With(&TextStyle::shadowOffset, Vector2{0, -style.size / 18}).With(&TextStyle::shadowColor, shadow);
    }
};

/// Centred, and shrinking to stay in its box.
constexpr TextLook LookOf(Font font, float size, Color color = kWhite) {
    return {{.font = font, .size = size, .minSize = kLeastTextSize, .lineHeight = font == Font::Heading ? 1.1F : 1.3F},
            color};
}

inline constexpr TextLook kHero = LookOf(Font::Heading, 140).Outlined();
inline constexpr TextLook kScore = LookOf(Font::Heading, 92, kYellow).Shadowed();
inline constexpr TextLook kTitle = LookOf(Font::Heading, 68).Shadowed();
inline constexpr TextLook kHeading = LookOf(Font::Heading, 48);
/// Over the 3D view or a picture.
inline constexpr TextLook kHud = LookOf(Font::Heading, 48).Outlined();
inline constexpr TextLook kStrong = LookOf(Font::Bold, 34);
inline constexpr TextLook kBody = LookOf(Font::Body, 36, Color::Hex(0xE6EDFF)).Wrapped();
inline constexpr TextLook kCaption = LookOf(Font::Body, 28, kMuted).Wrapped();

}  // namespace brix::ui
