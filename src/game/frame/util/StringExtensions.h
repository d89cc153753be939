#pragma once

#include <cstdint>
#include <string_view>

/// Text-to-number conversions that never fail: a text that holds no number, or one out of range, gives 0. White space
/// around the number and a sign are accepted; the decimal forms also take "," between digit groups and an exponent.
namespace brix::StringExtensions {

int ToInt(std::string_view item);
std::int64_t ToLong(std::string_view item);
float ToFloat(std::string_view item);
double ToDouble(std::string_view item);

/// As `ToLong`, but throws `std::invalid_argument` for a text that holds no 64-bit integer.
std::int64_t ParseLong(std::string_view item);

/// The text without the white space around it.
std::string_view Trim(std::string_view item);

}  // namespace brix::StringExtensions
