#include "playtest/autoplay/Batter.h"

#include <cmath>

#include "engine/device/Display.h"
#include "engine/ui/RectTransform.h"

namespace brix::bot {
namespace {

// What a player learns about the game by playing it.
constexpr Batter::Stroke kDrive{"Drive", 176, 245, 315, 0.05F};
constexpr Batter::Stroke kPull{"Pull", 68, 260, 380, 0.25F};
constexpr Batter::Stroke kCut{"Cut", 296, 260, 320, 0.6F};
/// A ball that pitches further from him than this gets too high to drive.
constexpr float kShortOfALength = 5;
constexpr float kCuttingLine = 0.5F;
constexpr float kUsualLine = 0.35F;
constexpr float kTrustInShortLine = 0.3F;
constexpr float kHittingZ = 0.6F;
constexpr Vector3 kBowlersHand{0.48F, 0, 13.26F};
constexpr float kWalkingSpeed = 1.5F;
constexpr float kFullStickPush = 160;

/// The whole swipe, against its part before the ball arrives.
constexpr float kFollowThrough = 1.75F;
/// Where he puts his thumb down, as shares of the screen.
constexpr Vector2 kOpenSpace{0.75F, 0.52F};
constexpr double kPressToSwipe = 0.1;
constexpr double kSwipeToLift = 0.25;

std::optional<Vector2> CentreOf(const GameObject& panel, std::string_view name) {
    const auto widget = panel.FindDescendant(name);
    if (!widget || !widget->IsActiveInHierarchy()) return std::nullopt;
    return widget->Position().XY();
}

}  // namespace

void Batter::Act(Player& player) {
    if (!controls.Look(player.now)) {
        isPrepared = false;
        return;
    }
    const GameObject* flying = ball.Look(player.now);
    if (!isPrepared || (hasSeenBall && !flying)) Prepare(player);

    const GameObject* target = marker.Look(player.now);
    if (!target) {
        markerSeenAt.reset();
        hasReadMarker = false;
    } else if (!markerSeenAt) {
        markerSeenAt = player.now;
    } else if (!hasReadMarker && player.now - *markerSeenAt >= player.skill.reactionTime) {
        hasReadMarker = true;
        ReadMarker(player, target->Position());
    }

    if (!flying || hasSwung) return;
    hasSeenBall = true;
    glimpses.push_back({player.now, flying->Position().z});
    if (const auto time = TimeToArrival(player)) Swing(player, *time);
}

void Batter::Prepare(Player& player) {
    isPrepared = true;
    hasSeenBall = hasSwung = false;
    glimpses.clear();
    stroke = kDrive;
    swipeSpeed = player.random.Range(player.skill.slowestSwipe, player.skill.fastestSwipe);
    timingError = player.Error(player.skill.timingError);
}

void Batter::ReadMarker(Player& player, Vector3 place) {
    if (!player.Chance(player.skill.readsLength)) return;
    // He cannot tell swing or spin in advance, so he expects the ball to carry straight on.
    float line =
        math::LerpUnclamped(kBowlersHand.x, place.x, (kBowlersHand.z - kHittingZ) / (kBowlersHand.z - place.z));
    if (place.z > kShortOfALength) {
        // A short ball has room to move, and one that pitches wide mostly comes back.
        line = math::Lerp(kUsualLine, line, kTrustInShortLine);
        stroke = line > kCuttingLine ? kCut : kPull;
    }
    if (player.Chance(player.skill.usesFeet)) Walk(player, line - stroke.reach);
}

void Batter::Walk(Player& player, float distance) {
    const auto stick = CentreOf(*controls.Look(player.now), "FixedJoystick_PlayerMovement");
    if (!stick) return;
    // The off side is on the left of the screen.
    const Vector2 push = *stick - Vector2{std::copysign(kFullStickPush, distance), 0};
    player.left.Start({.from = *stick, .to = push, .hold = std::abs(distance) / kWalkingSpeed});
}

std::optional<double> Batter::TimeToArrival(const Player& player) {
    const double seenUntil = player.now - player.skill.reactionTime;
    while (glimpses.size() > 2 && glimpses[2].time <= seenUntil) glimpses.pop_front();
    if (glimpses.size() < 2 || glimpses[1].time > seenUntil) return std::nullopt;
    const double speed = (glimpses[0].z - glimpses[1].z) / (glimpses[1].time - glimpses[0].time);
    if (speed <= 0) return std::nullopt;
    return glimpses[1].time + (glimpses[1].z - kHittingZ) / speed - player.now;
}

void Batter::Swing(Player& player, double timeToArrival) {
    const auto button = CentreOf(*controls.Look(player.now), stroke.button);
    const float travel = button ? stroke.travelFromButton : stroke.travelOnStick;
    // The press takes a frame, and so does the first bit of drag, which only picks the shot.
    const double rest = timeToArrival + timingError - travel / swipeSpeed - 2 * player.frame;
    if (rest > kPressToSwipe) return;
    hasSwung = true;

    const Vector2 from = button.value_or(Display::CanvasSize() * kOpenSpace);
    const float angle = (stroke.angle + player.Error(player.skill.aimError)) * math::kDegToRad;
    const float length = travel * kFollowThrough;
    const Vector2 to = from + Vector2{std::sin(angle), std::cos(angle)} * length;
    player.right.Start({from, to, std::max(rest, 0.0), length / swipeSpeed, kSwipeToLift});
}

}  // namespace brix::bot
