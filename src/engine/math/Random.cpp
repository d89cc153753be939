/*
 * Turns a 64-bit counter into numbers; a draw of either type takes exactly one step of it, except
 * an empty integer range, which takes none.
 */
#include "engine/math/Random.h"

#include "engine/core/LoopState.h"

namespace brix {

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

float RandomGenerator::Value() {
    // A float holds every integer of 24 bits exactly, so the largest draw divides to exactly 1.
    constexpr std::uint64_t kLargest = (1U << 24U) - 1;
    return static_cast<float>(Next() & kLargest) / kLargest;
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since a span such as -2000000000 to 2000000000 overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float low, float high) {
    return low + (high - low) * Value();
}

namespace Random {
float Value() {
    return Loop().random.Value();
}
int Range(int low, int high) {
    return Loop().random.Range(low, high);
}
float Range(float low, float high) {
    return Loop().random.Range(low, high);
}
RandomGenerator NewGenerator() {
    return RandomGenerator(Loop().random.Next());
}
}  // namespace Random

}  // namespace brix
