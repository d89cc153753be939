/*
 * Takes a command line apart from left to right into words and checked numbers. `rest` is kept
 * trimmed at both ends, so it starts at the next word and is empty when nothing is left. It is a
 * view, so the line given to the constructor must outlive the object.
 */
#include "playtest/Arguments.h"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>
#include <utility>

namespace brix {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

template <class T>
T ParseNumber(const std::string& word, T least, T most) {
    T value{};
    const char* const end = word.data() + word.size();
    const auto parsed = std::from_chars(word.data(), end, value);
    // The whole word must be used up, which refuses "12x". A NaN fails both comparisons and is
    // refused as well.
    if (parsed.ec == std::errc{} && parsed.ptr == end && value >= least && value <= most) return value;
    throw UsageError(fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(line)) {}

std::string Arguments::Word() {
    if (rest.empty()) throw UsageError("an argument is missing");
    const std::size_t quotes = rest.front() == '"' ? 1 : 0;
    // For "a b" in quotes followed by c, the closing quote is at 4, the word is the 3 characters
    // from 1, and the rest starts at 5. An unquoted word ends at a blank or at the end of the
    // line, so npos can only mean a missing quote.
    const std::size_t end = quotes ? rest.find('"', 1) : std::min(rest.find_first_of(kBlanks), rest.size());
    if (end == rest.npos) throw UsageError("a quote is not closed");
    std::string word(rest.substr(quotes, end - quotes));
    rest = Trimmed(rest.substr(end + quotes));
    return word;
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> choices) {
    std::string word = Word();
    if (std::ranges::find(choices, word) == choices.end()) throw UsageError(fmt::format("unexpected \"{}\"", word));
    return word;
}

double Arguments::Number(double least, double most) {
    return ParseNumber(Word(), least, most);
}

int Arguments::Integer(int least, int most) {
    return ParseNumber(Word(), least, most);
}

std::string Arguments::Remainder() {
    if (rest.empty()) throw UsageError("an argument is missing");
    const std::string_view all = std::exchange(rest, {});
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = all.size() >= 2 && all.front() == '"' && all.back() == '"';
    return std::string(isQuoted ? all.substr(1, all.size() - 2) : all);
}

void Arguments::ExpectEnd() const {
    if (!rest.empty()) throw UsageError(fmt::format("unexpected \"{}\"", rest));
}

}  // namespace brix
