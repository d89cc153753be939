#pragma once

#include <optional>

#include "game/frame/events/Payload.h"
#include "proto/RoomMessage.h"

namespace brix {

/// The keys of the match's event tables.
namespace MatchKeys {
inline constexpr char kWickets[] = "interimTeamWickets";
inline constexpr char kRuns[] = "interimTeamRuns";
inline constexpr char kBalls[] = "interimOverallBallsCompleted";
inline constexpr char kDeliveryKey[] = "BALL2_DELIVERY_KEY";
inline constexpr char kDeliverySpeed[] = "BALL2_ANIM_SPEED_VAL";
inline constexpr char kForce[] = "FinalBall3Force";
inline constexpr char kDirection[] = "Ball3Direction";
inline constexpr char kContactPoint[] = "Ball2ContactPoint";
inline constexpr char kContactQuality[] = "ContactQuality";
inline constexpr char kOutcome[] = "Outcome";
inline constexpr char kBowlerType[] = "BowlerDataType";
inline constexpr char kShotType[] = "shot_type";
inline constexpr char kInputState[] = "BatInputState";
inline constexpr char kIsBatting[] = "IsBatting";
inline constexpr char kIsBowling[] = "IsBowling";
inline constexpr char kStance[] = "BattingStanceData";
inline constexpr char kStump[] = "StumpCollisionType";
}  // namespace MatchKeys

/// Who sent an event, as the receiver sees it.
enum class EventSender { Self, BattingOpponent, BowlingOpponent };

/// With `BallTurns`, the one check of what the other phone sends: nothing behind it checks again. Returns the table of
/// the values that the event's receiver reads, or nothing when the sender may not send it or a value is missing or
/// impossible.
std::optional<Payload> CheckMatchEvent(int code, const proto::room::Value& payload, EventSender sender);

/// Finite, and small enough to stay finite through the game's arithmetic.
bool IsSaneNumber(float value);

}  // namespace brix
