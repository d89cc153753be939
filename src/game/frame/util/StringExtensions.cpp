/*
 * Parses trimmed text with std::from_chars, which ignores the locale, and accepts a number only if
 * it fills the whole text. The integer forms differ in how they treat failure; the decimal forms
 * first strip grouping commas.
 */
#include "game/frame/util/StringExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace brix::StringExtensions {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Trailing characters reject the whole text: "12a" is not 12.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return number;
}

template <class Number>
Number ParseDecimal(std::string_view item) {
    std::string text(Trim(item));
    if (text.starts_with(',')) return 0;
    const auto wholeEnd = std::ranges::find_if(text, [](char c) { return c == '.' || c == 'e' || c == 'E'; });
    // Only the whole part loses its commas: "1,234.5" gives 1234.5, while "1.2,3" keeps its comma
    // and gives 0.
    text.erase(std::remove(text.begin(), wholeEnd, ','), wholeEnd);
    const Number number = Parse<Number>(text).value_or(0);
    // from_chars also reads "inf" and "nan", which must not reach callers.
    return std::isfinite(number) ? number : 0;
}

}  // namespace

int ToInt(std::string_view item) {
    return Parse<int>(item).value_or(0);
}

std::int64_t ToLong(std::string_view item) {
    return Parse<std::int64_t>(item).value_or(0);
}

float ToFloat(std::string_view item) {
    return ParseDecimal<float>(item);
}

double ToDouble(std::string_view item) {
    return ParseDecimal<double>(item);
}

std::int64_t ParseLong(std::string_view item) {
    if (const auto number = Parse<std::int64_t>(item)) return *number;
    throw std::invalid_argument("Not a 64-bit integer: \"" + std::string(item) + "\"");
}

std::string_view Trim(std::string_view item) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = item.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return item.substr(first, item.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace brix::StringExtensions
