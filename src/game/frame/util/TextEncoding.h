#pragma once

#include <string>
#include <string_view>

/// Conversions between the game's UTF-8 texts and the encodings it stores. Malformed input becomes U+FFFD.
namespace brix::TextEncoding {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// One byte a character; a character above code 127 becomes "?".
std::string ToAscii(std::string_view text);

/// UTF-16 little-endian bytes, without a byte-order mark.
std::string ToUtf16(std::string_view text);
std::string FromUtf16(std::string_view bytes);

}  // namespace brix::TextEncoding
