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
/// The paces published over this long are kept, in seconds of game time: longer than a frame can be, and than a sample
/// waits for the stick's path to be known.
constexpr double kPaceKept = 0.5;

/// The index of the last physics step at or before that game time.
std::int64_t StepAtOrBefore(double gameTime) {
    constexpr double kRounding = 1e-6;
    return static_cast<std::int64_t>(std::floor(gameTime / Time::kPhysicsStep + kRounding));
}

/// Where a stroke that sets off then is sampled from: on the way into the first report after a rest, the path only
/// guesses when the finger set off, so from that report on; the pick's pace, which the reports after it tell, stands
/// for the stroke until then.
double SampledFrom(const FingerPath& path, double setOff) {
    const std::size_t next = path.IndexAt(setOff);
    const bool isGuessed = next < path.Reports().size() && path.IsSetOffGuessed(next);
    return isGuessed ? std::max(setOff, path.Reports()[next].time) : setOff;
}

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
    TakeSamples();
    TellPickPace(true);
    RestartSwipe();
    published.clear();
    pickPublishedAt.reset();
    selectedShotType = shot.Get<ShotType>();
    isUserGivingInput = true;
    // The stroke sets off at the pick or the press that this frame told of; a shot held over from the last ball sets
    // off with this frame. The steps since then, which ran before the shot was told of, are its first samples, from
    // the first that comes a whole step or more after the set-off: one just after it would find the stick not yet
    // moved, and a ball met before it is hit with the pace of the drag that picked the shot.
    const Joystick* stick = ShotStick();
    const double setOff =
        stick ? SampledFrom(stick->Path(), stick->StrokeSetsOff()) : Time::RealNow() - Time::RealDelta();
    const Vector2 from = stick ? stick->DirectionAt(setOff) : Vector2{};
    swipeStartPosition = from;
    motion.StartAt(from);
    nextStep = StepAtOrBefore(Time::GameTimeOf(setOff)) + 2;
    sampledUntil = setOff;
    lastStep = StepAtOrBefore(Time::Now());
    PublishPickPace();
    TakeSamples();
}

void BatsmanSwipeSpeedCalculator::PublishPickPace() {
    const auto* single = dynamic_cast<const FloatingJoystick2*>(ShotStick());
    // A ball met between the pick and the first step after it is hit with the pace of the drag that picked the shot.
    if (const std::optional<StickPick> pick = single ? single->Pick() : std::nullopt) {
        if (!pick->isPaceKnown) untoldPickAt = pick->realTime;
        pickPublishedAt = Time::GameTimeOf(pick->realTime);
        Publish(*pickPublishedAt, pick->pace);
    }
}

void BatsmanSwipeSpeedCalculator::TellPickPace(bool isForGood) {
    if (!untoldPickAt) return;
    const auto* single = dynamic_cast<const FloatingJoystick2*>(ShotStick());
    std::optional<StickPick> pick = single ? single->Pick() : std::nullopt;
    if (pick && pick->realTime != *untoldPickAt) pick.reset();
    if (pick && !published.empty() && published.front().first == pickPublishedAt)
        published.front().second = std::min(pick->pace, kTopSpeed);
    if (pick && !pick->isPaceKnown && !isForGood) return;
    untoldPickAt.reset();
    for (const TimedPace& told : published)
        HalvEventHandler::TriggerEvent(EventID::EVENT_BATTER_SWIPE_FORCE, told.second);
}

void BatsmanSwipeSpeedCalculator::Callback_Shot_Joystick_Up(const Payload& letGo) {
    TakeSamples();
    TellPickPace(true);
    RestartSwipe();
    isUserGivingInput = false;
    // A ball met before the lift was hit with the sweep as it was then.
    Publish(letGo.Is<double>() ? Time::GameTimeOf(letGo.Get<double>()) : Time::Now(), 0);
}

void BatsmanSwipeSpeedCalculator::StopInput() {
    TakeSamples();
    TellPickPace(true);
    isUserGivingInput = false;
}

void BatsmanSwipeSpeedCalculator::RestartSwipe() {
    swipeDistance = swipeDuration = 0;
    currentSwipeState = Meaningless;
}

void BatsmanSwipeSpeedCalculator::OnPhysicsStep() {
    lastStep = static_cast<std::int64_t>(std::llround(Time::Now() / Time::kPhysicsStep));
}

void BatsmanSwipeSpeedCalculator::OnUpdate() {
    TakeSamples();
}

void BatsmanSwipeSpeedCalculator::TakeSamples() {
    if (!isUserGivingInput) {
        nextStep = lastStep + 1;
        return;
    }
    TellPickPace();
    const Joystick* stick = ShotStick();
    const FingerPath* path = stick ? &stick->Path() : nullptr;
    const double known = path ? path->KnownUntil(Time::RealNow()) : Time::RealNow();
    for (; nextStep <= lastStep; ++nextStep) {
        const double time = static_cast<double>(nextStep) * Time::kPhysicsStep;
        const double realTime = Time::RealTimeOf(time);
        if (realTime > known) break;
        // Once let go of, the stick is still: the lift tells of the stroke's end.
        if (path && path->LiftedAt() && realTime > *path->LiftedAt()) {
            nextStep = lastStep + 1;
            break;
        }
        // A step of a frame that the engine cut stands for more of the finger's sweep: it lasts as long on the
        // uncut clock. The stroke's first step counts from the set-off, a step or more before it.
        const double span = Time::UncutTimeOf(realTime) - Time::UncutTimeOf(std::exchange(sampledUntil, realTime));
        Sample(stick ? stick->DirectionAt(realTime) : Vector2{}, time, static_cast<float>(span));
    }
}

void BatsmanSwipeSpeedCalculator::Sample(Vector2 stick, double time, float span) {
    CountSample(stick);
    UpdateState();
    Measure(stick, span);
    Publish(time, swipeDistance / swipeDuration);
}

void BatsmanSwipeSpeedCalculator::Publish(double time, float pace) {
    pace = std::min(pace, kTopSpeed);
    // A lift tells of its moment after the steps that followed it were taken as still: it ends the stroke there.
    while (!published.empty() && published.back().first > time) published.pop_back();
    published.emplace_back(time, pace);
    while (published.size() > 1 && published.front().first < time - kPaceKept) published.pop_front();
    if (!untoldPickAt) HalvEventHandler::TriggerEvent(EventID::EVENT_BATTER_SWIPE_FORCE, pace);
}

std::optional<float> BatsmanSwipeSpeedCalculator::PaceAt(double realTime) const {
    if (published.empty()) return std::nullopt;
    const double gameTime = Time::GameTimeOf(realTime);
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

void BatsmanSwipeSpeedCalculator::Measure(Vector2 stick, float span) {
    switch (currentSwipeState) {
        case Meaningful:
            swipeDistance += Distance(std::exchange(swipeStartPosition, stick), stick);
            swipeDuration += span;
            break;
        case NotMoving: swipeDuration += kRestingDecay * span; break;
        case Meaningless:
            swipeDistance = 0;
            swipeDuration = kShortestSwipe;
            break;
    }
}

}  // namespace brix
