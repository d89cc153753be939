#include "playtest/autoplay/Bowler.h"

#include <array>
#include <cmath>

#include "engine/device/Display.h"
#include "engine/ui/CanvasQuery.h"

namespace brix::bot {
namespace {

// What a player learns about the game by playing it.
constexpr int kStraightButton = 2;
/// By button: the degrees to the right of straight up that bring the ball to the stumps.
constexpr std::array kLeanToStumps{14.0F, 14.0F, 4.0F, 0.0F, 0.0F};
/// Swipe lengths, in shares of the screen's height.
constexpr float kShortestSwipe = 0.14F;
constexpr float kFullSwipe = 0.44F;
/// In a match he strays this many degrees at most towards the off side, on purpose.
constexpr float kWidestLine = 12;
/// The marker shows him his aim before he lets go, so it strays less than a stroke does.
constexpr float kShareOfAimError = 0.35F;

constexpr double kThinkingTime = 0.4;
constexpr double kDragTime = 0.35;
constexpr double kAimingTime = 0.2;

}  // namespace

void Bowler::Act(Player& player) {
    const GameObject* ball = invitation.Look(player.now);
    if (!ball) button.reset();
    // The coach may be in the way.
    const bool isInReach = ball && PressTarget(HitTest(ball->Position().XY())) == ball->Parent()->Parent();
    if (!isInReach || player.right.IsBusy()) idleSince = player.now;
    if (player.now - idleSince < player.skill.reactionTime + kThinkingTime) return;
    button ? Swipe(player, ball->Position().XY()) : ChooseDelivery(player);
}

void Bowler::ChooseDelivery(Player& player) {
    button =
        wicketCount.Look(player.now) ? kStraightButton : player.random.Range(0, static_cast<int>(kLeanToStumps.size()));
    if (*button == kStraightButton) return;
    if (const auto point = FindTapPoint("Delivery" + std::to_string(*button)).point) player.right.Tap(*point);
}

void Bowler::Swipe(Player& player, Vector2 ball) {
    float lean = kLeanToStumps.at(*button) + player.Error(player.skill.aimError * kShareOfAimError);
    float length = kFullSwipe;
    if (!wicketCount.Look(player.now)) {
        lean -= kWidestLine * player.random.Value();
        length = math::Lerp(kShortestSwipe, kFullSwipe, player.random.Value());
    }
    const Vector2 way = Vector2{std::tan(lean * math::kDegToRad), 1} * (length * Display::CanvasSize().y);
    player.right.Start({.from = ball, .to = ball + way, .travel = kDragTime, .hold = kAimingTime});
}

}  // namespace brix::bot
