#include "playtest/autoplay/Batter.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Display.h"
#include "engine/ui/RectTransform.h"

namespace brix::bot {
namespace {

constexpr Vector3 kBowlersHand{0.48F, 0, 13.26F};
/// World units a second with the movement stick pushed to its rim.
constexpr float kWalkingSpeed = 1;
constexpr float kFullStickPush = 160;

/// Where he puts his thumb down, as shares of the screen, and how far he first drags it to pick the shot.
constexpr Vector2 kOpenSpace{0.75F, 0.52F};
constexpr float kPickingDrag = 40;
constexpr double kPickingTime = 0.05;
/// How long after that drag the stick shows the shot picked: his press and his drag each reach the game with a frame,
/// and he sees the stick a frame later. Two frames at 60 a second, the same time at any other rate.
constexpr double kPickShows = 2.0 / 60;
/// He keeps the stick held until the ball is done with.
constexpr double kHeldForGood = 30;
constexpr double kPressToSwipe = 0.1;
/// How much further, in stick units, the stroke goes on after the ball: past the rim, which plays the follow-through.
constexpr float kFollowThroughReach = 1;
constexpr double kFollowThroughTime = 0.12;
constexpr double kFollowThroughHold = 0.3;
/// The furthest that he aims from the stick's centre.
constexpr float kLongestAim = 0.95F;

std::optional<Vector2> CentreOf(const GameObject& panel, std::string_view name) {
    const auto widget = panel.FindDescendant(name);
    if (!widget || !widget->IsActiveInHierarchy()) return std::nullopt;
    return widget->Position().XY();
}

Vector2 Towards(float degrees) {
    const float angle = degrees * math::kDegToRad;
    return {std::sin(angle), std::cos(angle)};
}

}  // namespace

double ShareBeforeCentre(Vector2 from, Vector2 to, Vector2 centre) {
    const Vector2 way = to - from;
    const float length = Dot(way, way);
    return length > 0 ? math::Clamp01(Dot(centre - from, way) / length) : 0;
}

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
    glimpses.push_back({player.now, flying->Position().x, flying->Position().z});
    if (!hasPressed && !JudgeShortBall(player)) return;
    if (!hasTakenBacklift) TakeBacklift(player);
    const auto time = TimeToArrival(player);
    if (time && hasTakenBacklift) Swing(player, *time);
}

void Batter::Prepare(Player& player) {
    // A stroke under way runs on through the follow-through before he lets go.
    if (hasSwung && player.right.IsDown()) {
        if (const auto base = StickBase(player.now)) {
            const auto& [centre, halfSize] = *base;
            const Vector2 onward = (sweepTo - stroke.backlift).Normalized() * kFollowThroughReach;
            player.right.Drag({.to = centre + (sweepTo + onward) * halfSize,
                               .travel = kFollowThroughTime,
                               .hold = kFollowThroughHold});
        }
    } else {
        player.right.Lift();
    }
    isPrepared = true;
    hasSeenBall = hasSwung = hasPressed = hasTakenBacklift = false;
    pitchesAt.reset();
    glimpses.clear();
    stroke = kDrive;
    swipeSpeed = player.random.Range(player.skill.slowestSwipe, player.skill.fastestSwipe);
    timingError = player.Error(player.skill.timingError);
    aimError = {player.Error(player.skill.stickAimError), player.Error(player.skill.stickAimError)};
}

void Batter::ReadMarker(Player& player, Vector3 place) {
    const bool isShort = place.z > kShortOfALength;
    // He cannot tell swing in advance, so he expects the ball to carry straight on.
    const float line =
        math::LerpUnclamped(kBowlersHand.x, place.x, (kBowlersHand.z - kDrive.hittingZ) / (kBowlersHand.z - place.z));
    if (!player.Chance(player.skill.readsLength)) {
        // He takes it for the other length: he drives a short ball from where he stands, or plays back to a full one.
        if (!isShort) stroke = line > kCuttingLine ? kCut : kPull;
    } else if (isShort) {
        pitchesAt = Vector2{place.x, place.z};
        return;
    } else if (player.Chance(player.skill.usesFeet)) {
        Walk(player, line - stroke.reach);
    }
    Press(player);
}

bool Batter::JudgeShortBall(Player& player) {
    if (!pitchesAt) {
        Press(player);
        return true;
    }
    // It goes on from where the marker showed it pitching, so one sight of it after that gives its line.
    const double seenUntil = player.now - player.skill.reactionTime;
    const auto [pitchX, pitchZ] = *pitchesAt;
    const auto bounced =
        std::ranges::find_if(glimpses, [pitchZ](const Glimpse& glimpse) { return glimpse.z < pitchZ; });
    if (bounced == glimpses.end() || bounced->time > seenUntil) return false;
    const float line = math::LerpUnclamped(pitchX, bounced->x, (kPull.hittingZ - pitchZ) / (bounced->z - pitchZ));
    stroke = line > kCuttingLine ? kCut : kPull;
    Press(player);
    return true;
}

void Batter::Press(Player& player) {
    hasPressed = true;
    pressedAt = player.now;
    if (const auto button = CentreOf(*controls.Look(player.now), stroke.button)) {
        player.right.Start({.from = *button, .to = *button, .hold = kHeldForGood});
        return;
    }
    const Vector2 from = Display::CanvasSize() * kOpenSpace;
    player.right.Start({.from = from,
                        .to = from + Towards(stroke.angle) * kPickingDrag,
                        .travel = kPickingTime,
                        .hold = kHeldForGood});
}

void Batter::TakeBacklift(Player& player) {
    // Not before the drag that picks the shot is over.
    const auto base = StickBase(player.now);
    if (!base || !player.right.IsDown() || player.now < pressedAt + kPickingTime + kPickShows) return;
    hasTakenBacklift = true;
    const auto& [centre, halfSize] = *base;
    player.right.Drag({.to = centre + stroke.backlift * halfSize, .travel = kPickingTime, .hold = kHeldForGood});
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
    return glimpses[1].time + (glimpses[1].z - stroke.hittingZ) / speed - player.now;
}

std::optional<std::pair<Vector2, Vector2>> Batter::StickBase(double now) {
    for (Sight* sight : {&singleStick, &buttonStick}) {
        if (GameObject* base = sight->Look(now)) {
            return std::pair{base->Position().XY(), RectTransform::Of(*base).Size() / 2};
        }
    }
    return std::nullopt;
}

void Batter::Swing(Player& player, double timeToArrival) {
    const auto base = StickBase(player.now);
    if (!base || !player.right.IsDown()) return;
    const auto& [centre, halfSize] = *base;
    sweepTo = ClampLength(stroke.aim + aimError, kLongestAim);
    const Vector2 to = centre + sweepTo * halfSize;
    // He judges the sweep from where his thumb is now, and means the stick to pass its centre as the ball arrives.
    const Vector2 from = player.right.Position().value_or(to);
    const double travel = Distance(from, to) / swipeSpeed;
    const double rest = timeToArrival + timingError - ShareBeforeCentre(from, to, centre) * travel;
    if (rest > kPressToSwipe) return;
    hasSwung = true;
    player.right.Drag({.to = to, .rest = std::max(rest, 0.0), .travel = travel, .hold = kHeldForGood});
}

}  // namespace brix::bot
