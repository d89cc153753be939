/*
 * Checks text layout and markup without an engine or a canvas. Layouts are flattened to one string
 * by Lines, so that wrapping, shrinking and cutting can be compared at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/Markup.h"
#include "engine/ui/TextLayout.h"

namespace brix {
namespace {

/// The glyphs of a layout, with "|" between lines.
std::string Lines(const TextLayout& layout) {
    std::string lines;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A change of pen height is all that marks a new line, so an empty line would not show up
        // as one.
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines += '|';
        lines += EncodeUtf8(layout.glyphs[i].code);
    }
    return lines;
}

TEST(TextLayout, WrapsShrinksAndCutsToStayInItsBox) {
    // Without fonts a letter is half the font size wide, so five fit across at full size and ten at the least.
    const struct {
        const char* text;
        bool wrap;
        float height;
        const char* lines;
        bool shrunk;
    } cases[] = {
        {"ab cd ef", true, 200, "abcd|ef", false},
        {"ab\ncd", false, 200, "ab|cd", false},
        {"abcdefg", true, 200, "abcde|fg", false},
        {"abcdefgh", false, 200, "abcdefgh", true},
        {"abcdefghijklm", false, 200, "abcdefghi…", true},
        {"aaaaaaaa bbbbbbbb cccccccc", true, 50, "aaaaaaaa|bbbbbbbb…", true},
        {"", true, 0, "", false},
    };
    // Eight unwrapped letters fit once shrunk to 12.5 wide each. Thirteen do not fit even at the
    // least size, so nine stay and the ellipsis takes the tenth place.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const TextLayout layout =
            LayOutText(each.text, {.size = 40, .minSize = 20, .wrap = each.wrap}, {0, 0, 100, each.height});
        EXPECT_EQ(Lines(layout), each.lines);
        EXPECT_EQ(layout.fontSize < 40, each.shrunk);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            EXPECT_GE(glyph.pen.x, -0.1F);
            EXPECT_LE(glyph.pen.x + layout.fontSize / 2, 100.1F);
        }
    }
}

TEST(Markup, AppliesKnownTagsAndKeepsEverythingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FFDA19>6</color> <b>runs</b>", "6 runs"},
        {"1 < 2 <color=#GG0000>x<size=9", "1 < 2 <color=#GG0000>x<size=9"},
        {"</color>Żofia 𝄞", "Żofia 𝄞"},
        {"a\xE2\x82z\xFF", "a\uFFFDz\uFFFD"},
    };
    // An invalid colour or an unclosed tag stays as text, a stray closing tag vanishes, and broken
    // UTF-8 turns into replacement characters.
    for (const auto& [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain);

    const auto letters = ReadLetters("<color=#FF0000>a<color=#00FF0000>b</color>c</color>d", true);
    // Colours nest: closing b's green, whose alpha is 0, brings back the red for c, and d is left
    // with none.
    EXPECT_EQ(letters[1].color, (Color{0, 1, 0, 0}));
    EXPECT_EQ(letters[2].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(letters[3].color);
    EXPECT_EQ(ReadLetters("<b>", false).size(), 3U);
}

}  // namespace
}  // namespace brix
