/*
 * Turns UTF-8 text into letters, and letters back into UTF-8. At each position ReadLetters first
 * offers the text to OpenTags, and if no known tag starts there, TakeCode decodes one character.
 * Both shorten the same view by at least one byte when they succeed, so the loop ends.
 */
#include "engine/ui/Markup.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <utility>

namespace brix {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCode = 0x10FFFF;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"red", "#FF5A5F"},    {"green", "#3DDC84"},
    {"blue", "#4DA8FF"},  {"yellow", "#FFDA19"}, {"orange", "#FFA033"}, {"grey", "#9AA7C2"},
};

// Needs a text that is not empty. The leading one bits of the first byte give the length: none
// means ASCII, one is a stray continuation byte, and more than four is not UTF-8.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // Drops the length bits and keeps the rest: E2 82 AC builds up as 0x2, 0x82, 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // letter.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code <= kLastCode ? code : kReplacement;
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() > 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& [name, hex] : kNamedColors) {
        if (value == name) value = hex;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;

    std::uint32_t rgba = 0;
    // The digits must be hexadecimal to the very end, so "#12G456" is refused.
    if (std::from_chars(value.begin() + 1, value.end(), rgba, 16).ptr != value.end()) return std::nullopt;
    // Six digits mean full alpha: #FF5A5F becomes 0xFF5A5FFF.
    if (value.size() == 7) rgba = rgba << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at a point in a text.
struct OpenTags {
    std::vector<Color> colors;
    bool bold = false;

    /// Consumes a known tag at the start of `text`.
    bool Take(std::string_view& text) {
        const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        // When a tag is refused the text is untouched, so its "<" is read as an ordinary letter.
        if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        if (tag == "b" || tag == "/b") {
            // A flag and not a depth: one closing tag ends bold however often it was opened,
            // whereas colours nest.
            bold = tag == "b";
            return true;
        }
        // A closing tag may repeat its colour.
        if (tag == "/color" || tag.starts_with("/color=")) {
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        const auto color = tag.starts_with(kColor) ? ParseColor(tag.substr(kColor.size())) : std::nullopt;
        if (color) colors.push_back(*color);
        return color.has_value();
    }
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool markup) {
    std::vector<Letter> letters;
    OpenTags tags;
    while (!text.empty()) {
        if (markup && tags.Take(text)) continue;
        Letter& letter = letters.emplace_back(Letter{.code = TakeCode(text), .bold = tags.bold});
        if (!tags.colors.empty()) letter.color = tags.colors.back();
    }
    return letters;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    for (const Letter& letter : ReadLetters(text, true)) plain += EncodeUtf8(letter.code);
    return plain;
}

std::string EncodeUtf8(char32_t code) {
    if (code < 0x80) return {static_cast<char>(code)};
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, 0);
    for (int i = length - 1; i > 0; --i, code >>= 6) bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
    // The shift leaves `length` one bits at the top of the low byte, and the cast drops the rest.
    // For 0xE9, the loop stores A9 and leaves 3, and 0xC0 | 3 makes C3.
    bytes[0] = static_cast<char>(0xFF00 >> length | code);
    return bytes;
}

}  // namespace brix
