#include "game/batting/input/BatsmanSwipeSpeedCalculator.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Time.h"
#include "game/batting/input/FloatingJoystick2.h"
#include "game/batting/input/Joystick.h"
#include "game/batting/input/JoystickDecider.h"
#include "game/batting/input/ShotArc.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {
namespace {

constexpr float kTopSpeed = 100;
/// Keeps the speed's divisor above zero.
constexpr float kShortestSwipe = 0.002F;
/// A resting stick loses its speed this much faster than the clock runs.
constexpr float kRestingDecay = 10;

const Joystick* ShotStick() {
    return JoystickDecider::instance ? JoystickDecider::instance->GetShotJoystick().Get() : nullptr;
}

}  // namespace

void BatsmanSwipeSpeedCalculator::OnEnable() {
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, &BatsmanSwipeSpeedCalculator::Callback_Shot_Joystick_Down);
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_UP, &BatsmanSwipeSpeedCalculator::Callback_Shot_Joystick_Up);
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &BatsmanSwipeSpeedCalculator::StopInput);
    Listen(this, EventID::EVENT_END_OF_DELIVERY, &BatsmanSwipeSpeedCalculator::StopInput);
}

void BatsmanSwipeSpeedCalculator::Callback_Shot_Joystick_Down(const Payload& shot) {
    FollowStick();
    TakeAllSamples();
    RestartSwipe();
    selectedShotType = shot.Get<ShotType>();
    isUserGivingInput = true;
    StartPath(ShotStick());
    PublishPickPace();
}

void BatsmanSwipeSpeedCalculator::PublishPickPace() {
    const auto* single = dynamic_cast<const FloatingJoystick2*>(ShotStick());
    const std::optional<StickPick> pick = single ? single->Pick() : std::nullopt;
    // This frame's steps ran before its touches picked the shot, and the sweep from the pick is measured from the next
    // report on. A ball met in this very frame is hit with the pace of the drag that picked it.
    if (pick && pick->IsInThisFrame())
        HalvEventHandler::TriggerEvent(EventID::EVENT_BATTER_SWIPE_FORCE, std::min(pick->pace, kTopSpeed));
}

void BatsmanSwipeSpeedCalculator::Callback_Shot_Joystick_Up() {
    FollowStick();
    TakeAllSamples();
    RestartSwipe();
    isUserGivingInput = false;
    HalvEventHandler::TriggerEvent(EventID::EVENT_BATTER_SWIPE_FORCE, 0.0F);
}

void BatsmanSwipeSpeedCalculator::StopInput() {
    FollowStick();
    TakeAllSamples();
    isUserGivingInput = false;
}

void BatsmanSwipeSpeedCalculator::RestartSwipe() {
    swipeDistance = swipeDuration = 0;
    currentSwipeState = Meaningless;
}

void BatsmanSwipeSpeedCalculator::OnPhysicsStep() {
    if (!isUserGivingInput) return;
    ++notedSteps;
    lastNotedStep = Time::Now();
}

void BatsmanSwipeSpeedCalculator::OnUpdate() {
    FollowStick();
}

void BatsmanSwipeSpeedCalculator::FollowStick() {
    if (!isUserGivingInput) return;
    const Joystick* stick = ShotStick();
    if (!stick || !stick->IsHeld() || stick->BaseRect() != pathBase) {
        TakeAllSamples();
        StartPath(stick);
        return;
    }
    const double now = Time::Now();
    const double sinceLastRead = now - std::exchange(lastRead, now);
    if (firstMove && now - firstMove->time > kLongestTouchGap) {
        TakeSamples(firstMove->time, FirstMoveTo(*firstMove));
        firstMove.reset();
    }
    const Path still{known, known, known};
    const PathPoint report{stick->Direction(), now};
    if (report.at == firstMove.value_or(known).at) {
        if (!firstMove && now - lastMoveReport > kLongestTouchGap) TakeSamples(now - kLongestTouchGap, still);
        return;
    }
    const bool isMoving = firstMove || now - lastMoveReport <= kLongestTouchGap;
    lastMoveReport = now;
    if (isMoving) {
        TakeSamples(now, firstMove ? FirstMoveTo(report) : Path{known, report, report});
        firstMove.reset();
    } else {
        TakeSamples(now - kLongestTouchGap, still);
        firstMove = report;
        loneMoveTook = std::min(sinceLastRead, kLongestTouchGap);
    }
}

void BatsmanSwipeSpeedCalculator::TakeAllSamples() {
    if (firstMove) TakeSamples(firstMove->time, FirstMoveTo(*firstMove));
    firstMove.reset();
    TakeSamples(Time::Now(), {known, known, known});
}

void BatsmanSwipeSpeedCalculator::StartPath(const Joystick* stick) {
    known = {stick ? stick->Direction() : Vector2{}, Time::Now()};
    swipeStartPosition = known.at;
    pathBase = stick ? stick->BaseRect() : Rect{};
    firstMove.reset();
    lastMoveReport = lastRead = known.time;
}

BatsmanSwipeSpeedCalculator::Path BatsmanSwipeSpeedCalculator::FirstMoveTo(PathPoint next) const {
    const double took =
        next.time > firstMove->time ? std::min(next.time - firstMove->time, kLongestTouchGap) : loneMoveTook;
    return {{known.at, std::max(known.time, firstMove->time - took)}, *firstMove, next};
}

Vector2 BatsmanSwipeSpeedCalculator::Path::At(double time) const {
    const auto along = [time](PathPoint start, PathPoint end) {
        // At the ends, the places themselves: a lerp can come out a hair off, and a stick that has not moved since
        // would seem to have moved.
        if (time <= start.time) return start.at;
        if (time >= end.time) return end.at;
        return Lerp(start.at, end.at, static_cast<float>((time - start.time) / (end.time - start.time)));
    };
    return time <= via.time ? along(from, via) : along(via, to);
}

void BatsmanSwipeSpeedCalculator::TakeSamples(double until, const Path& path) {
    constexpr auto kStep = static_cast<double>(Time::kPhysicsStep);
    for (; notedSteps > 0; --notedSteps) {
        const double step = lastNotedStep - (notedSteps - 1) * kStep;
        if (step > until) break;
        Sample(path.At(step));
    }
    if (until > known.time) known = {path.At(until), until};
}

void BatsmanSwipeSpeedCalculator::Sample(Vector2 stick) {
    CountSample(stick);
    UpdateState();
    Measure(stick);
    HalvEventHandler::TriggerEvent(EventID::EVENT_BATTER_SWIPE_FORCE,
                                   std::min(swipeDistance / swipeDuration, kTopSpeed));
}

void BatsmanSwipeSpeedCalculator::CountSample(Vector2 stick) {
    if (const auto angle = motion.Sample(stick, relativeMovementThreshold)) {
        ++stateCounter[PlaceInShotArc(selectedShotType, *angle) ? Meaningful : Meaningless];
    } else if (currentSwipeState == Meaningful) {
        ++stateCounter[NotMoving];
    }
}

void BatsmanSwipeSpeedCalculator::UpdateState() {
    for (const SwipeState next : {Meaningful, NotMoving, Meaningless}) {
        if (next == currentSwipeState || stateCounter[next] < stateThresholds[next]) continue;
        if (currentSwipeState == NotMoving && next == Meaningful) swipeDistance = swipeDuration = 0;
        const int kept = stateCounter[next];
        stateCounter = {};
        stateCounter[next] = kept;
        currentSwipeState = next;
        return;
    }
}

void BatsmanSwipeSpeedCalculator::Measure(Vector2 stick) {
    switch (currentSwipeState) {
        case Meaningful:
            swipeDistance += Distance(std::exchange(swipeStartPosition, stick), stick);
            swipeDuration += Time::kPhysicsStep;
            break;
        case NotMoving: swipeDuration += kRestingDecay * Time::kPhysicsStep; break;
        case Meaningless:
            swipeDistance = 0;
            swipeDuration = kShortestSwipe;
            break;
    }
}

}  // namespace brix
