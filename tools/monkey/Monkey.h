#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "monkey/Ledger.h"

namespace brix {
class Playtest;
}

namespace brix::monkey {

/// Does to the game, at random, whatever a person or a device can do to it.
class Monkey {
public:
    Monkey(Playtest& game, Tally& tally, std::uint64_t seed, bool isTracing);

    /// Goes on for that many touches, at a pace of its choosing, and ends with every finger lifted.
    void Play(int touches);

private:
    void DoSomething();
    void Rest();

    void TapControl();
    void TapAnywhere();
    void TapRepeatedly();
    void TapSeveralAtOnce();
    void Drag();
    void HoldOrRelease();
    void TurnWheel();
    void Type();
    void PressKey();
    void Minimise();
    void SwitchNetwork();
    void JumpClock();
    void Resize();

    /// Returns the finger, which is one that was free.
    int Press(Vector2 point);
    void Release(int finger);
    void Tap(Vector2 point);
    Vector2 AnyPoint();
    Vector2 PointOnControl();
    void StepFrames(int least, int most);
    bool Chance(float share) { return random.Value() < share; }
    void Trace(std::string_view what) const;

    Playtest& game;
    Tally& tally;
    RandomGenerator random;
    const bool isTracing;
    std::set<int> fingers;
    /// How often an action is followed by a wait of seconds rather than frames.
    float patience = 0;
    /// It does not aim at the controls that leave a scene, which would keep its visits short.
    bool isStaying = false;
};

}  // namespace brix::monkey
