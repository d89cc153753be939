#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace brix {

/// One character of a text, with what the tags around it say.
struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
    bool bold = false;
};

/// Decodes UTF-8; a broken sequence becomes U+FFFD. With `markup`, known tags are applied and unknown ones are kept.
std::vector<Letter> ReadLetters(std::string_view text, bool markup);

/// The text without its known tags.
std::string StripMarkup(std::string_view text);

std::string EncodeUtf8(char32_t code);

}  // namespace brix
