#pragma once

#include <optional>

#include "game/frame/state/ShotType.h"

namespace brix {

constexpr bool IsDrive(ShotType shot) {
    return shot == ShotType::Drives || shot == ShotType::PullDrives || shot == ShotType::CutDrives;
}

/// How far, from 0 to 1, a sweep at `angle` lies through the half circle of directions that play `shot`: rightwards for
/// pulls, leftwards for cuts, downwards for drives. Nothing for a sweep against the shot.
constexpr std::optional<float> PlaceInShotArc(ShotType shot, float angle) {
    constexpr float kArc = 180;
    if (shot != ShotType::Pulls && shot != ShotType::Cuts && !IsDrive(shot)) return std::nullopt;
    const float start = IsDrive(shot) ? 90 : (shot == ShotType::Cuts ? 180 : 0);
    if (angle < start || angle > start + kArc) return std::nullopt;
    return (angle - start) / kArc;
}

}  // namespace brix
