/*
 * Sorts delivery types into groups and converts delivery keys to and from text. `ToString` joins
 * the fields with underscores and `NumberInKey` reads one field back, while `All` spells out the
 * full key space for code that builds tables over it.
 */
#include "game/delivery/tables/DeliveryKey.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace brix {

DeliveryGroup GroupOfDeliveryType(int deliveryType) {
    constexpr std::array kSpinTypes = {3, 4, 5, 9, 10, 11, 18, 19, 20, 21, 22, 23};
    constexpr std::array kFastTypes = {24, 25, 26, 27, 28};
    if (std::ranges::count(kSpinTypes, deliveryType)) return DeliveryGroup::Spin;
    if (std::ranges::count(kFastTypes, deliveryType)) return DeliveryGroup::Fast;
    return DeliveryGroup::Medium;
}

// Drops `field` leading fields, then cuts at the next underscore: in "3_1_27", field 1 leaves
// "1_27" and then "1". A field past the end becomes empty text, which fails to parse and throws.
int NumberInKey(std::string_view key, int field) {
    std::string_view text = key;
    for (int skipped = 0; skipped < field; ++skipped) {
        const std::size_t separator = text.find('_');
        text = separator == text.npos ? "" : text.substr(separator + 1);
    }
    text = text.substr(0, text.find('_'));
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Testing `end` as well refuses a number with trailing characters, such as "12a".
    if (error != std::errc() || end != text.end()) throw std::invalid_argument(fmt::format("Malformed key '{}'", key));
    return number;
}

const std::vector<DeliveryKey>& DeliveryKey::All() {
    // A function-local static is built on first use, so initialisers of statics in other source
    // files can call this. It holds 29 * 2 * 6 * 4 = 1392 keys.
    static const auto all = [] {
        std::vector<DeliveryKey> keys;
        for (int type = 0; type < kTypeCount; ++type) {
            for (int releasePoint = 1; releasePoint <= kReleasePointCount; ++releasePoint) {
                for (int line = 1; line <= kLineCount; ++line) {
                    for (const int length : kLengths) keys.push_back({type, releasePoint, line, length});
                }
            }
        }
        return keys;
    }();
    return all;
}

// A length outside `kLengths` gives 4, one past the last valid index.
int DeliveryKey::LengthIndex() const {
    return static_cast<int>(std::ranges::find(kLengths, length) - kLengths.begin());
}

std::string DeliveryKey::ToString() const {
    return fmt::format("{}_{}_{}{}", type, releasePoint, line, length);
}

}  // namespace brix
