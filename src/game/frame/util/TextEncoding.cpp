/*
 * Converts between UTF-8, ASCII and little-endian UTF-16 bytes, with a string of whole code points
 * as the middle form. TakeCharacter cuts one character off the front of the text, and DecodeUtf8
 * repeats it until nothing is left. Malformed input does not fail but turns into U+FFFD.
 */
#include "game/frame/util/TextEncoding.h"

#include <bit>

namespace brix::TextEncoding {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
// Keeps the top six bits of a 16-bit unit, which tell high surrogates, low surrogates and ordinary
// units apart.
constexpr char32_t kSurrogateMask = 0xFC00;
constexpr char32_t kSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

bool IsSurrogate(char32_t character) {
    return character >= kHighSurrogate && character <= 0xDFFF;
}

int Utf8Length(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < kSupplementary ? 3 : 4;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE2 starts three bytes. None means ASCII,
    // and a single one is a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so decoding resumes with it: 0xE2
        // followed by "A" gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The length comparison rejects overlong forms, such as 0xC0 0x80 for character 0, which fits
    // in one byte.
    const bool valid = Utf8Length(character) == length && character <= kLastCharacter && !IsSurrogate(character);
    return valid ? character : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int length = Utf8Length(character);
        // The cast to char below keeps only the low byte: length 3 gives 0x1FE0, so the mark is
        // 0xE0. U+20AC becomes 0xE2 0x82 0xAC.
        const unsigned lengthMark = length == 1 ? 0 : 0xFF00u >> length;
        text += static_cast<char>(lengthMark | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    // One "?" replaces a whole character, however many bytes it had.
    for (const char32_t character : DecodeUtf8(text)) ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ascii;
}

std::string ToUtf16(std::string_view text) {
    std::string bytes;
    const auto append = [&](char32_t unit) { bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)}; };
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < kSupplementary) {
            append(character);
        } else {
            // U+1F600 gives 0xD83D and 0xDE00. The low half needs no subtraction, as 0x10000 has
            // no bits in the lowest ten.
            append(kHighSurrogate | (character - kSupplementary) >> 10);
            append(kLowSurrogate | (character & 0x3FF));
        }
    }
    return bytes;
}

std::string FromUtf16(std::string_view bytes) {
    const auto unitAt = [&](std::size_t i) -> char32_t {
        // Covers an odd last byte and also the look-ahead past the end. The replacement is no
        // surrogate, so a high surrogate at the end stays unpaired.
        if (i + 1 >= bytes.size()) return kReplacement;
        return static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8;
    };
    std::u32string characters;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const char32_t unit = unitAt(i);
        if ((unit & kSurrogateMask) == kHighSurrogate && (unitAt(i + 2) & kSurrogateMask) == kLowSurrogate) {
            i += 2;
            characters += static_cast<char32_t>(kSupplementary + ((unit & 0x3FF) << 10 | (unitAt(i) & 0x3FF)));
        } else {
            // A surrogate without its partner cannot be encoded as valid UTF-8.
            characters += IsSurrogate(unit) ? kReplacement : unit;
        }
    }
    return EncodeUtf8(characters);
}

}  // namespace brix::TextEncoding
