#include "game/batting/input/BatsmanSwipeSpeedCalculator.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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
/// The paces published over this long are kept, in seconds of game time: longer than a frame can be, and than the
/// samples of a resting stick wait.
constexpr double kPaceKept = 0.5;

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
    published.clear();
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
    if (!pick || !pick->IsInThisFrame()) return;
    Publish(GameTimeOf(pick->realTime), pick->pace);
}

void BatsmanSwipeSpeedCalculator::Callback_Shot_Joystick_Up(const Payload& letGo) {
    FollowStick();
    TakeAllSamples();
    RestartSwipe();
    isUserGivingInput = false;
    // A ball met before the lift was hit with the sweep as it was then.
    Publish(letGo.Is<double>() ? GameTimeOf(letGo.Get<double>()) : Time::Now(), 0);
}

double BatsmanSwipeSpeedCalculator::GameTimeOf(double realTime) {
    const double now = Time::Now();
    return std::clamp(now - (Time::RealNow() - realTime) * Time::Scale(), now - Time::Delta(), now);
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
    // From the last step on, as if that step had seen the stick where it jumped to: the next step's sample is then a
    // whole step of the sweep from there, at whatever moment between two steps the frame ended.
    constexpr auto kStep = static_cast<double>(Time::kPhysicsStep);
    const double now = Time::Now();
    known = {stick ? stick->Direction() : Vector2{}, std::floor(now / kStep) * kStep};
    swipeStartPosition = known.at;
    motion.StartAt(known.at);
    pathBase = stick ? stick->BaseRect() : Rect{};
    firstMove.reset();
    lastMoveReport = lastRead = now;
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
        Sample(path.At(step), step);
    }
    if (until > known.time) known = {path.At(until), until};
}

void BatsmanSwipeSpeedCalculator::Sample(Vector2 stick, double time) {
    CountSample(stick);
    UpdateState();
    Measure(stick);
    Publish(time, swipeDistance / swipeDuration);
}

void BatsmanSwipeSpeedCalculator::Publish(double time, float pace) {
    pace = std::min(pace, kTopSpeed);
    // A lift tells of its moment after the steps that followed it were taken as still: it ends the stroke there.
    while (!published.empty() && published.back().first > time) published.pop_back();
    published.emplace_back(time, pace);
    while (published.size() > 1 && published.front().first < time - kPaceKept) published.pop_front();
    HalvEventHandler::TriggerEvent(EventID::EVENT_BATTER_SWIPE_FORCE, pace);
}

std::optional<float> BatsmanSwipeSpeedCalculator::PaceAt(double realTime) const {
    if (published.empty()) return std::nullopt;
    const double gameTime = GameTimeOf(realTime);
    // The samples of this stroke come a little after their steps, so a moment before the first one has that one's.
    const auto after = std::ranges::upper_bound(published, gameTime, {}, &TimedPace::first);
    return after == published.begin() ? after->second : std::prev(after)->second;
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
