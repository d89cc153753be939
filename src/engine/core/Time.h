#pragma once

#include <cstdint>

/// The clocks of the main loop, in seconds. Game time stretches with the time scale; real time does not.
namespace brix::Time {

inline constexpr float kPhysicsStep = 0.005F;
/// A longer frame counts as this much game time, so that a stall cannot skip part of a match.
inline constexpr float kLongestFrame = 0.1F;

/// The game time of this frame; inside a physics step, kPhysicsStep.
float Delta();
float RealDelta();
/// Game time since the engine started; inside a physics step, that step's time.
double Now();
double RealNow();
std::int64_t FrameCount();

/// A moment of the real clock in game time. Each frame's real span is laid straight onto its game span; a frame cut to
/// kLongestFrame stood still at its start for what it was cut by, and ran its last kLongestFrame at the time scale, so
/// that it keeps the order of what happened in it and its last moments run as at steady frames. Every moment of a frame
/// while the clock stands has that frame's game time. A moment after the last frame runs on at the time scale; one
/// older than the frames kept, at the oldest frame's pace.
double GameTimeOf(double realTime);
/// A moment of the real clock on a clock that runs at the time scale and is never cut: across a frame that the engine
/// cuts to kLongestFrame it runs on as the game's clock would have, at steady frames with it.
double UncutTimeOf(double realTime);
/// The other way: the first real moment at which the game clock showed that time, or the last frame's if the clock
/// has stood at it since.
double RealTimeOf(double gameTime);

float Scale();
void SetScale(float scale);

/// The device's wall clock, in Unix seconds.
double WallClock();

}  // namespace brix::Time
