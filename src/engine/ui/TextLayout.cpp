/*
 * Breaks a text into lines and places its glyphs in a box. Typesetter measures each letter once,
 * in font sizes, so a change of size needs new line breaks but no new measuring. With a minSize,
 * Set shrinks and breaks again until the text fits, and cuts it short if even the smallest size is
 * too big. Place then turns the lines into positions in canvas units.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Markup.h"

namespace brix {
namespace {

constexpr char32_t kEllipsis = U'\u2026';
constexpr float kShrinkStep = 0.95F;
/// Rounding must not wrap a text whose box was made to its measure.
constexpr float kSlack = 0.01F;

// A range of letters, without the blank or newline that ended it.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    /// In font sizes.
    float width = 0;
    bool ellipsis = false;
};

class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style, const Rect& box)
        : letters(ReadLetters(text, style.markup)), style(style), box(box), size(style.size) {
        for (size_t i = 0; i < letters.size(); ++i) {
            const char32_t code = letters[i].code;
            const char32_t next = i + 1 < letters.size() ? letters[i + 1].code : 0;
            // Depends on the next letter too; control characters such as a newline take no room.
            advances.push_back(code < U' ' ? 0 : metrics.Advance(FontOf(letters[i]), code, next));
        }
    }

    TextLayout Set() {
        BreakLines();
        if (style.minSize > 0) {
            // From 32 with a minimum of 30, the sizes are 30.4 and then exactly 30. Lines are
            // broken anew each time, as more letters go into one.
            while (!Fits() && size > style.minSize) {
                size = std::max(style.minSize, size * kShrinkStep);
                BreakLines();
            }
            if (!Fits()) CutShort();
        }
        return Place();
    }

private:
    Font FontOf(const Letter& letter) const {
        return letter.bold && style.font == Font::Body ? Font::Bold : style.font;
    }
    // In font sizes, like the advances: a box 320 wide holds about 10 at size 32.
    float Room() const { return (box.width + kSlack) / size; }
    float Height() const { return size * (1 + style.lineHeight * static_cast<float>(lines.size() - 1)); }
    bool TooTall() const { return lines.size() > 1 && Height() > box.height + kSlack; }
    bool Fits() const {
        return !TooTall() && std::ranges::all_of(lines, [this](const Line& line) { return line.width <= Room(); });
    }

    void BreakLines() {
        lines.clear();
        const float room = style.wrap ? Room() : std::numeric_limits<float>::infinity();
        // The <= gives an empty text one empty line, and a text ending in a newline a last empty
        // one. So there is at least one line, on which Height relies.
        for (size_t begin = 0; begin <= letters.size();) begin = TakeLine(begin, room);
    }

    /// Adds the line that starts at `begin` and returns where the next one starts.
    size_t TakeLine(size_t begin, float room) {
        Line line{begin, begin};
        std::optional<Line> atLastBlank;
        for (; line.end < letters.size() && letters[line.end].code != U'\n'; line.width += advances[line.end++]) {
            if (letters[line.end].code == U' ') {
                // Taken before the blank is counted, so a line broken here does not include it in
                // its width.
                atLastBlank = line;
            } else if (line.width + advances[line.end] > room && line.end > begin) {
                // Goes back to the last blank, or breaks inside a word that has none before it.
                // With room for 3 letters of width 1, "to be" gives "to", and the next line starts
                // at index 3, past the blank. Each line takes at least one character, however
                // narrow the box, so the loop ends.
                lines.push_back(atLastBlank.value_or(line));
                return atLastBlank ? atLastBlank->end + 1 : line.end;
            }
        }
        lines.push_back(line);
        return line.end + 1;
    }

    void CutShort() {
        // A single line never counts as too tall, so one is left to carry the ellipsis.
        while (TooTall()) {
            lines.pop_back();
            lines.back().ellipsis = true;
        }
        const float ellipsisWidth = metrics.Advance(style.font, kEllipsis, 0);
        for (Line& line : lines) {
            if (!line.ellipsis && line.width <= Room()) continue;
            line.ellipsis = true;
            line.width += ellipsisWidth;
            while (line.width > Room() && line.end > line.begin) line.width -= advances[--line.end];
        }
    }

    TextLayout Place() const {
        TextLayout layout{.fontSize = size, .extent = {0, Height()}};
        // Relies on the order of the enum: Top, Middle and Bottom put 0, half or all of the spare
        // height above the text. The alignment across works likewise.
        const float top = box.y + box.height - (box.height - Height()) * static_cast<float>(style.verticalAlign) / 2;
        // Centring the capitals, not the font's own line box, makes every font sit alike on a button.
        float baseline = top - size * (1 + metrics.CapHeight(style.font)) / 2;
        for (const Line& line : lines) {
            Vector2 pen{box.x + (box.width - line.width * size) * static_cast<float>(style.align) / 2, baseline};
            for (size_t i = line.begin; i < line.end; pen.x += advances[i++] * size) {
                const Letter& letter = letters[i];
                // Blanks get no glyph, but the pen still moves past them.
                if (letter.code > U' ') layout.glyphs.push_back({letter.code, FontOf(letter), pen, letter.color});
            }
            if (line.ellipsis) layout.glyphs.push_back({kEllipsis, style.font, pen});
            layout.extent.x = std::max(layout.extent.x, line.width * size);
            layout.end = pen;
            baseline -= size * style.lineHeight;
        }
        return layout;
    }

    FontMetrics& metrics = FontMetrics::Current();
    const std::vector<Letter> letters;
    const TextStyle& style;
    const Rect box;
    float size;
    std::vector<float> advances;
    std::vector<Line> lines;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    return Typesetter(text, style, box).Set();
}

}  // namespace brix
