#include "game/backend/gateway/Guid.h"

#include <random>
#include <string_view>

namespace brix::Guid {
namespace {

/// The pattern with each 'x' replaced by a random digit.
std::string Fill(std::string pattern, std::string_view digits) {
    std::random_device entropy;
    for (char& place : pattern) {
        if (place == 'x') place = digits[entropy() % digits.size()];
    }
    return pattern;
}

}  // namespace

std::string NewText() {
    return Fill("xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx", "0123456789abcdef");
}

std::string NewShortText() {
    return Fill("xxxxxxxxxx", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_");
}

}  // namespace brix::Guid
