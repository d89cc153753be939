#include "game/batting/bat/BatCollisionController.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/batting/bat/BatControllerBase.h"
#include "game/batting/bat/CleanHit.h"
#include "game/batting/bat/ShotPose.h"
#include "game/batting/input/BatsmanSwipeSpeedCalculator.h"
#include "game/batting/input/Joystick.h"
#include "game/delivery/ball/Ball2LevelBasedSpeed.h"
#include "game/delivery/ball/BallHit.h"
#include "game/delivery/ball/BallTags.h"
#include "game/delivery/ball/FakeColliderController.h"
#include "game/delivery/bowler/DifficultyManager.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {
namespace {

using enum FakeCollisionType;

/// Spin, fast, medium.
constexpr Ball2LevelBasedSpeed::ByGroup ball2Speeds{0, 1, 0.8F};
constexpr float kOutsideEdgeShare = 0.5F;
/// Within a stroke the bat is placed at least this often between two frames, in seconds, in looking for the crossing.
constexpr double kPlacingStep = 0.002;
/// And the moment that it crosses is found within a step halved this often.
constexpr int kHalvings = 12;

Vector2 ShotStick() {
    return BatControllerBase::Instance ? BatControllerBase::Instance->GetJoystickDirection() : Vector2{};
}

/// How far the game's clock had come at `at` from one moment of the real clock to another: the share of the way that
/// the ball and the frames' places had come then. A frame that the engine cut stood still before it ran.
float GameShare(double at, double from, double to) {
    const double start = Time::GameTimeOf(from);
    const double span = Time::GameTimeOf(to) - start;
    if (span <= 0) return to > from ? math::Clamp01(static_cast<float>((at - from) / (to - from))) : 1.0F;
    return math::Clamp01(static_cast<float>((Time::GameTimeOf(at) - start) / span));
}

ContactQuality QualityOf(FakeCollisionType volume) {
    switch (volume) {
        case FC_CUTS_FOLLOW: return ContactQuality::Contact_Quality_1;
        case FC_Dirves_OE:
        case FC_Pulls_OE:
        case FC_Cuts_OE:
        case FC_IE: return ContactQuality::Contact_Quality_2;
        default: return ContactQuality::Contact_Quality_0;
    }
}

}  // namespace

void BatCollisionController::OnCreate() {
    Instance = this;
    ball2 = GameObject::FindWithTag(GlobalVariables::GetIsSinglePlayer() ? kTagBall2 : kTagBall2Parent);
}

void BatCollisionController::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &BatCollisionController::Callback_Both_Ready_Delivery);
    Listen(this, EventID::EVENT_BOWLER_AT_RELEASE_FRAME, &BatCollisionController::Callback_Bowler_At_Release_Frame);
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_STUMP, [this] { canTrackBall2 = false; });
    Listen(this, EventID::EVENT_BALL2_INPUT_RECEIVED, &BatCollisionController::Callback_Ball2_Input_Received);
    Listen(this, EventID::EVENT_ANNOUNCE_GAME_OVER, [this] { hasGameEnded = true; });
    Listen(this, EventID::EVENT_ON_BALL3_DATA_RECIEVED_FROM_OPPONENT,
           &BatCollisionController::Callback_Ball3_Data_From_Opponent);
    Listen(this, EventID::EVENT_BATTER_SWIPE_FORCE,
           [this](const Payload& speed) { currentForce = SwipeTerm(speed.Get<float>()); });
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, [this] {
        // At the pick or the press that this frame told of; a shot held over from the last ball sets off with this
        // frame.
        const Joystick* stick = LocalStick();
        strokeFrom = stick ? stick->StrokeSetsOff() : Time::RealNow() - Time::RealDelta();
        // The finger may have lifted in the frame that picked the shot.
        letGoAt = stick && !stick->IsHeld() ? stick->LetGoAt() : std::nullopt;
        face.Restart();
        faceFedUntil = *strokeFrom;
        face.Sample(*strokeFrom, SweepAt(*strokeFrom).progress, *strokeFrom);
    });
    // A release told of by the other phone or the tutorial has no finger here, and comes at once.
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_UP,
           [this](const Payload& letGo) { letGoAt = letGo.Is<double>() ? letGo.Get<double>() : Time::RealNow(); });
}

float BatCollisionController::SwipeTerm(float swipeSpeed) {
    constexpr float kGentleSwipe = 2;
    constexpr float kFullSwipe = 3.6F;
    if (swipeSpeed <= kGentleSwipe) return 1;
    return swipeSpeed < kFullSwipe ? 2 : 3;
}

void BatCollisionController::Callback_Both_Ready_Delivery() {
    canTrackBall2 = hasGameEnded = isBall3Triggered = isTriggered = checkJoystickSwipeDistance = false;
    ball2Speed = 1;
    stickPath = {};
    frames.clear();
    unmetCrossing.reset();
    letGoAt.reset();
    strokeFrom.reset();
}

void BatCollisionController::Callback_Bowler_At_Release_Frame() {
    canTrackBall2 = true;
    frames.clear();
    unmetCrossing.reset();
    StartRoutine(MeasureStickPath());
}

Routine BatCollisionController::MeasureStickPath() {
    constexpr double kDelay = 0.3;
    co_await Seconds(kDelay);
    stickPath = {Time::Now(), ShotStick()};
    checkJoystickSwipeDistance = true;
}

void BatCollisionController::LogStickPath() const {
    const double elapsed = Time::Now() - stickPath.startTime;
    HalvaneUtils::Log(fmt::format("BatCollisionController, stick path: {:.2f} at {:.2f} a second", stickPath.distance,
                                  elapsed > 0 ? stickPath.distance / elapsed : 0));
}

void BatCollisionController::Callback_Ball2_Input_Received(const Payload& key) {
    ball2Speed =
        ball2Speeds[Ball2LevelBasedSpeed::GetIndex(DifficultyManager::GetDeliveryType(key.Get<std::string>()))];
}

void BatCollisionController::OnLateUpdate() {
    if (hasGameEnded) return;
    const Vector3 batPosition = bat->Position();
    cutShotFollowerObj->SetPosition(batPosition.WithZ(cutShotFollowerObj->Position().z));
    if (ball2) {
        const Animator* flight = ball2->Get<Animator>();
        FollowBall2({ball2->Position(), batPosition.z, PlaceOfTheBat(), SweepAt(Time::RealNow()),
                     FakeColliderController::instance->isFakeColliderTriggered, flight ? flight->NormalizedTime() : 0});
    }
    if (checkJoystickSwipeDistance) {
        const Vector2 stick = ShotStick();
        stickPath.distance += Distance(std::exchange(stickPath.lastPosition, stick), stick);
    }
}

const Joystick* BatCollisionController::LocalStick() {
    const Ref<BatControllerBase> rig = BatControllerBase::Instance;
    return rig ? rig->LocalStick() : nullptr;
}

double BatCollisionController::KnownUntil() {
    const Joystick* stick = LocalStick();
    return stick ? stick->Path().KnownUntil(Time::RealNow()) : Time::RealNow();
}

bool BatCollisionController::IsInStroke(double realTime) const {
    return strokeFrom && realTime >= *strokeFrom && (!letGoAt || realTime <= *letGoAt);
}

BatCollisionController::SweepReading BatCollisionController::SweepAt(double realTime) const {
    const Ref<BatControllerBase> rig = BatControllerBase::Instance;
    const Joystick* stick = LocalStick();
    if (!stick || !rig) return {realTime, swing && sweepProgress ? sweepProgress(*swing) : std::nullopt};
    if (rig->SelectedShot() == ShotType::None || !IsInStroke(realTime)) return {realTime, std::nullopt};
    return {realTime, ShotPose::SweepProgress(rig->SelectedShot(), stick->DirectionAt(realTime))};
}

void BatCollisionController::FeedFace(double until) {
    Feed(face, faceFedUntil, until);
    faceFedUntil = std::max(faceFedUntil, until);
}

void BatCollisionController::Feed(FaceOpening& opening, double from, double until) const {
    const Joystick* stick = LocalStick();
    if (!stick) return;
    const FingerPath& path = stick->Path();
    for (std::size_t i = path.IndexAt(from); i < path.Reports().size(); ++i) {
        const FingerPath::Report& report = path.Reports()[i];
        if (report.time > until) break;
        if (report.time > from) opening.Sample(report.time, SweepAt(report.time).progress, report.setOff);
    }
}

BatFace BatCollisionController::FaceAt(double realTime) const {
    const Joystick* stick = LocalStick();
    if (!stick) return face.At(realTime, SweepAt(realTime).progress, realTime);
    // The reports up to then, and the stick on its way to the next from when it set off, if it had.
    FaceOpening then = face;
    Feed(then, faceFedUntil, realTime);
    const FingerPath& path = stick->Path();
    const std::size_t next = path.IndexAt(realTime);
    const double setOff = next < path.Reports().size() ? std::min(path.Reports()[next].setOff, realTime) : realTime;
    return then.At(realTime, SweepAt(realTime).progress, setOff);
}

void BatCollisionController::FollowBall2(const Places& now) {
    if (!canTrackBall2) {
        frames.clear();
        FeedFace(std::min(now.sweep.time, KnownUntil()));
        if (!LocalStick()) face.Sample(now.sweep.time, now.sweep.progress, now.sweep.time);
        return;
    }
    frames.push_back(now);
    while (frames.size() > 1 && Judge(frames[0], frames[1])) frames.pop_front();
    if (frames.size() == 1) FeedFace(std::min(now.sweep.time, KnownUntil()));
}

bool BatCollisionController::SettleBeforeTheStumps() {
    const bool wasHit = isBall3Triggered;
    while (canTrackBall2 && frames.size() > 1) {
        Judge(frames[0], frames[1], true);
        frames.pop_front();
    }
    return !wasHit && isBall3Triggered;
}

bool BatCollisionController::Judge(const Places& before, const Places& after, bool isSettled) {
    // No later report can change what the bat met up to the moment to which the finger's path is known.
    const double known = KnownUntil();
    const std::optional<Meeting> crossing = CrossingBetween(before, after);
    if (!isSettled && after.sweep.time > known && (!crossing || crossing->time > known)) return false;
    FeedFace(after.sweep.time);
    if (!LocalStick()) face.Sample(after.sweep.time, after.sweep.progress, after.sweep.time);
    // A crossing waits for the volumes, which may learn of the ball a frame or more later, to be met as it was; but a
    // stroke that sets off after the ball passed the bat at rest brings the bat round in front of it again, to meet it
    // afresh.
    const bool isBeforeTheStroke =
        unmetCrossing && !unmetCrossing->isInStroke && strokeFrom && *strokeFrom > unmetCrossing->time;
    if (!unmetCrossing ||
        (isBeforeTheStroke && (crossing || after.ball.z >= BatAt(after.sweep.time, before, after).second)))
        unmetCrossing = crossing;
    // As the volumes stood at the span's end, however long the span waited to be judged.
    if (!isTriggered && after.isArmed) {
        if (unmetCrossing) {
            Hit(*unmetCrossing);
        } else if (after.ball.z < BatAt(after.sweep.time, before, after).second) {
            // It passed the bat before it came into a volume, which learnt of that where the frame before left it.
            HitTheBall(before.ball);
        }
        unmetCrossing.reset();
    }
    return true;
}

std::pair<BatCollisionController::BatPlace, float> BatCollisionController::BatAt(double realTime, const Places& before,
                                                                                 const Places& after) const {
    const float share = GameShare(realTime, before.sweep.time, after.sweep.time);
    const Ref<BatControllerBase> rig = BatControllerBase::Instance;
    const Joystick* stick = LocalStick();
    if (stick && rig && IsInStroke(realTime)) {
        const std::optional<float> angle = rig->faceSteering.AngleAt(realTime);
        const Quaternion turned =
            angle ? Quaternion::Euler({0, 0, *angle}) : Slerp(before.bat.face, after.bat.face, share);
        if (auto placed = PlaceAs(stick->DirectionAt(realTime), turned)) return *placed;
    }
    return {before.bat.Towards(after.bat, share), math::Lerp(before.batZ, after.batZ, share)};
}

BatCollisionController::Places BatCollisionController::PlacesAt(double realTime, const Places& before,
                                                                const Places& after) const {
    const float share = GameShare(realTime, before.sweep.time, after.sweep.time);
    const auto [bat, z] = BatAt(realTime, before, after);
    return {
        BallAt(share, before, after), z, bat, SweepAt(realTime), false, math::Lerp(before.flight, after.flight, share)};
}

Vector3 BatCollisionController::BallAt(float share, const Places& before, const Places& after) const {
    // The clip flies the ball along a curve, at its own pace within a frame: straight on from one frame's place to the
    // next it would pass the bat off its way, and elsewhere at other frames. It played on through both frames, unless
    // it started between them.
    const Animator* flight = ball2 ? ball2->Get<Animator>() : nullptr;
    const std::optional<Vector3> place = flight && after.flight >= before.flight
                                             ? flight->LocalPositionAt(math::Lerp(before.flight, after.flight, share))
                                             : std::nullopt;
    if (!place) return Lerp(before.ball, after.ball, share);
    const GameObject* frame = ball2->Parent();
    return frame ? frame->TransformPoint(*place) : *place;
}

std::optional<BatCollisionController::Meeting> BatCollisionController::CrossingBetween(const Places& before,
                                                                                       const Places& after) const {
    // From where the stroke set off, if that was within the span: the bat stood as the frame before left it until
    // then.
    Places from = strokeFrom && *strokeFrom > before.sweep.time && *strokeFrom < after.sweep.time
                      ? PlacesAt(*strokeFrom, before, after)
                      : PlacesAt(before.sweep.time, before, after);
    // A stick let go of within the span was swept until the lift: a ball that passed the bat before it met the bat as
    // swept, one after it a bat let go of.
    if (letGoAt && *letGoAt > from.sweep.time && *letGoAt <= after.sweep.time) {
        if (auto meeting = Crossing(from, PlacesAt(*letGoAt, before, after))) return meeting;
    }
    return Crossing(from, PlacesAt(after.sweep.time, before, after));
}

std::optional<BatCollisionController::Meeting> BatCollisionController::Crossing(const Places& before,
                                                                                const Places& after) const {
    if (before.ball.z < before.batZ || after.ball.z >= after.batZ) return std::nullopt;
    // The bat is placed afresh for each moment looked at: the swing turns and slides it unevenly, and the stick
    // turns at each report of the finger, so a bat on a straight way between two places would meet the ball
    // elsewhere.
    const double span = after.sweep.time - before.sweep.time;
    const auto timeOf = [&](float share) { return std::lerp(before.sweep.time, after.sweep.time, double{share}); };
    // The ball by the game's clock, which a frame that the engine cut ran only at its end.
    const auto ballAt = [&](float share) {
        return BallAt(GameShare(timeOf(share), before.sweep.time, after.sweep.time), before, after);
    };
    const auto ahead = [&](float share) { return ballAt(share).z - BatAt(timeOf(share), before, after).second; };
    std::vector<float> shares{0, 1};
    for (int step = 1; step < std::ceil(span / kPlacingStep); ++step)
        shares.push_back(static_cast<float>(step * kPlacingStep / span));
    if (const Joystick* stick = LocalStick(); stick && span > 0) {
        const FingerPath& path = stick->Path();
        for (std::size_t i = path.IndexAt(before.sweep.time); i < path.Reports().size(); ++i) {
            const FingerPath::Report& report = path.Reports()[i];
            for (const double time : {report.setOff, report.time}) {
                if (time > before.sweep.time && time < after.sweep.time)
                    shares.push_back(static_cast<float>((time - before.sweep.time) / span));
            }
        }
    }
    std::ranges::sort(shares);
    float share = 1;
    for (std::size_t i = 1; i < shares.size(); ++i) {
        float from = shares[i - 1];
        float to = shares[i];
        if (ahead(from) < 0 || ahead(to) >= 0) continue;
        // Halved down to a small fraction of a millisecond: the moment must not hang on which moments were looked at,
        // or the same touches would meet the ball a little apart as frames and reports fall.
        for (int halving = 0; halving < kHalvings; ++halving) {
            const float middle = (from + to) / 2;
            (ahead(middle) >= 0 ? from : to) = middle;
        }
        share = math::Lerp(from, to, ahead(from) / (ahead(from) - ahead(to)));
        break;
    }
    const double time = timeOf(share);
    const Vector3 point = ballAt(share);
    const BatPlace then = BatAt(time, before, after).first;
    return Meeting{point, FaceAt(time), SwipeTermAt(time), then.ways, then.IsNearHandle(point), time, IsInStroke(time)};
}

float BatCollisionController::SwipeTermAt(double realTime) const {
    const Ref<BatControllerBase> rig = BatControllerBase::Instance;
    const auto* swipe = rig ? rig->gameObject->Get<BatsmanSwipeSpeedCalculator>() : nullptr;
    if (const std::optional<float> pace = swipe ? swipe->PaceAt(realTime) : std::nullopt) return SwipeTerm(*pace);
    return currentForce;
}

BatCollisionController::BatPlace BatCollisionController::PlaceOfTheBat() const {
    const Ref<BatControllerBase> rig = BatControllerBase::Instance;
    return {batTopRef->Position(),
            batBottomRef->Position(),
            {bat->Right(), directionCutsPerfectShot->Right(), driveDirectionOE->Up(), pullsDirectionOE->Up(),
             cutsDirectionOE->Up(), directionIE->Up()},
            ShotStick(),
            rig && rig->batFace ? rig->batFace->LocalRotation() : Quaternion{}};
}

std::optional<std::pair<BatCollisionController::BatPlace, float>> BatCollisionController::PlaceAs(
    Vector2 stick, Quaternion turnedFace) const {
    const Ref<BatControllerBase> rig = BatControllerBase::Instance;
    if (!rig || !rig->bat || rig->SelectedShot() == ShotType::None) return std::nullopt;
    return rig->PlacedAs(stick, turnedFace, [&] {
        BatPlace place = PlaceOfTheBat();
        place.stick = stick;
        place.face = turnedFace;
        return std::pair{place, bat->Position().z};
    });
}

BatCollisionController::BatPlace BatCollisionController::BatPlace::Towards(const BatPlace& next, float share) const {
    const auto turn = [share](Vector3 from, Vector3 to) { return Lerp(from, to, share).Normalized(); };
    const Ways& to = next.ways;
    return {Lerp(top, next.top, share),
            Lerp(bottom, next.bottom, share),
            {turn(ways.line, to.line), turn(ways.openCut, to.openCut), turn(ways.driveEdge, to.driveEdge),
             turn(ways.pullEdge, to.pullEdge), turn(ways.cutEdge, to.cutEdge), turn(ways.insideEdge, to.insideEdge)},
            Lerp(stick, next.stick, share),
            Slerp(face, next.face, share)};
}

void BatCollisionController::OnTriggerEnter(Collider& other) {
    if (other.gameObject->name != "Ball1" || gameObject->name == "FakeCollider") return;
    if (!std::exchange(isTriggered, true)) HitTheBall(other.gameObject->Position());
}

void BatCollisionController::HitTheBall(Vector3 contactPoint) {
    Hit(MeetingAt(contactPoint));
}

BatCollisionController::Meeting BatCollisionController::MeetingAt(Vector3 point) const {
    const BatPlace place = PlaceOfTheBat();
    // The swipe as published up to now: the bus may not yet have heard of the last paces.
    const double now = Time::RealNow();
    return {point, FaceAt(now), SwipeTermAt(now), place.ways, place.IsNearHandle(point), now};
}

void BatCollisionController::Hit(Meeting meeting) {
    if (std::exchange(isBall3Triggered, true)) return;
    const Vector3 contactPoint = meeting.point;
    LogStickPath();
    const FakeCollisionType volume = FakeColliderController::instance->fakeCollisionType;
    const float finalForce = baseForce + meeting.swipeTerm + ball2Speed + ContactSpot(volume, meeting.isNearHandle);
    const BallHit hit{finalForce, HitDirection(volume, meeting), contactPoint, QualityOf(volume)};
    if (GlobalVariables::IsLocalPlayerBatting)
        MultiplayerMatchHandler::pInstance->SendBall3Data(hit.force, hit.direction, hit.contactPoint, hit.quality);
    HalvEventHandler::TriggerEvent(EventID::EVENT_BALL2_CONTACT_WITH_BAT, hit.ToTable());
}

float BatCollisionController::ContactSpot(FakeCollisionType volume, bool isNearHandle) {
    const bool isClean = volume == FC_Drives || volume == FC_Pulls || volume == FC_Cuts;
    return isClean && isNearHandle ? 0 : 1;
}

Vector3 BatCollisionController::HitDirection(FakeCollisionType volume, const Meeting& meeting) {
    const Ways& ways = meeting.ways;
    switch (volume) {
        case FC_Dirves_OE: return ways.driveEdge * kOutsideEdgeShare;
        case FC_Pulls_OE: return ways.pullEdge * kOutsideEdgeShare;
        case FC_Cuts_OE: return ways.cutEdge * kOutsideEdgeShare;
        case FC_IE: return ways.insideEdge;
        case FC_Cuts:
        case FC_CUTS_FOLLOW:
            return CleanHitDirection(ways.openCut, meeting.face, std::asin(ways.openCut.y) * math::kRadToDeg);
        default: return CleanHitDirection(ways.line, meeting.face);
    }
}

void BatCollisionController::Callback_Ball3_Data_From_Opponent(const Payload& table) {
    battingClientBall2Z = BallHit::From(table).contactPoint;
    isBall3Triggered = isTriggered = true;
    HalvEventHandler::TriggerEvent(EventID::EVENT_BALL2_CONTACT_WITH_BAT, table);
}

bool BatCollisionController::HasBall2ReachedContactPoint() const {
    return ball2->Position().z <= battingClientBall2Z.z;
}

Routine BatCollisionController::WaitTillReachedBattingClientZ(Payload table) {
    battingClientBall2Z = BallHit::From(table).contactPoint;
    co_await WaitUntil([this] { return HasBall2ReachedContactPoint(); });
    Callback_Ball3_Data_From_Opponent(table);
}

}  // namespace brix
