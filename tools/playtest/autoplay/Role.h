#pragma once

#include "engine/math/Random.h"
#include "playtest/autoplay/Skill.h"
#include "playtest/autoplay/Thumb.h"

namespace brix::bot {

/// The person behind the thumbs: what every role acts with.
struct Player {
    /// Out of the range that scripts use.
    static constexpr int kFirstFinger = 60;

    Skill skill = kNovice;
    Thumb right{kFirstFinger};
    Thumb left{kFirstFinger + 1};
    /// His own, so that his choices leave the game's dice alone.
    RandomGenerator random;
    /// The real time of the frame that he is looking at, and the time until the next, in seconds.
    double now = 0;
    double frame = 0;

    bool Chance(float share) { return random.Value() < share; }
    /// A bell-shaped error with that standard deviation.
    float Error(float deviation) { return 2 * deviation * (random.Value() + random.Value() + random.Value() - 1.5F); }
};

/// One thing that the automatic player knows how to do, such as batting. A role looks only at what is on the screen,
/// acts only through the thumbs, and does nothing while it is not called for.
class Role {
public:
    virtual ~Role() = default;
    /// Before each frame.
    virtual void Act(Player& player) = 0;
};

}  // namespace brix::bot
