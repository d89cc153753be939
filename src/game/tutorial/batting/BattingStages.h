#pragma once

#include "game/frame/state/ShotType.h"
#include "game/tutorial/common/TutorialStage.h"

/// The batting tutorial's stages, by the numbers that announce them. They do not run in numerical order.
namespace brix::BattingStage {

inline constexpr int kWelcome = 1;
inline constexpr int kHoldPhone = 2;
inline constexpr int kFirstWalk = 3;
inline constexpr int kSecondWalk = 4;
inline constexpr int kFirstDrive = 5;
inline constexpr int kHighCut = 6;
inline constexpr int kLastDrive = 7;
inline constexpr int kCongratulation = 8;
inline constexpr int kCut = 9;
inline constexpr int kLowCut = 10;
inline constexpr int kPull = 11;
inline constexpr int kLowPull = 12;
inline constexpr int kHighPull = 13;

/// `None` for a stage without a ball.
constexpr ShotType TaughtShot(int stage) {
    if (stage == kFirstDrive || stage == kLastDrive) return ShotType::Drives;
    if (stage == kCut || stage == kLowCut || stage == kHighCut) return ShotType::Cuts;
    if (stage == kPull || stage == kLowPull || stage == kHighPull) return ShotType::Pulls;
    return ShotType::None;
}

/// 1 for a high ball, -1 for a low one, otherwise 0.
constexpr float BallLevel(int stage) {
    if (stage == kHighCut || stage == kHighPull) return 1;
    return stage == kLowCut || stage == kLowPull ? -1 : 0;
}

constexpr bool IsShotStage(int stage) {
    return TaughtShot(stage) != ShotType::None;
}

}  // namespace brix::BattingStage
