#pragma once

#include <cstdint>

namespace brix {

/// A small generator whose sequence depends on its seed alone, on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// In 0..1, both ends possible.
    float Value();
    /// `high` is excluded; an empty range gives `low`.
    int Range(int low, int high);
    /// Both ends are possible.
    float Range(float low, float high);

private:
    std::uint64_t state;
};

/// The engine's shared generator, seeded by whoever starts the engine.
namespace Random {
float Value();
int Range(int low, int high);
float Range(float low, float high);
/// A private generator. Its seed comes from the shared one, never from the clock, so that runs can be replayed.
RandomGenerator NewGenerator();
}  // namespace Random

}  // namespace brix
