#include "game/batting/bat/BatCollisionController.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/batting/bat/BatControllerBase.h"
#include "game/batting/bat/CleanHit.h"
#include "game/batting/bat/ShotPose.h"
#include "game/batting/input/BatsmanSwipeSpeedCalculator.h"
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
/// The bat's pace is judged over as long as the face's.
constexpr double kBatPaceWindow = 0.12;
/// Within a stroke the bat is placed at least this often between two frames, in seconds, in looking for the crossing.
constexpr double kPlacingStep = 0.002;

Vector2 ShotStick() {
    return BatControllerBase::Instance ? BatControllerBase::Instance->GetJoystickDirection() : Vector2{};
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
        face.Restart();
        letGoAt.reset();
        letGoFrom.reset();
    });
    // A release told of by the other phone or the tutorial has no finger here, and comes at once.
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_UP, [this](const Payload& letGo) {
        const bool isHere = letGo.Is<double>();
        letGoAt = isHere ? letGo.Get<double>() : Time::RealNow();
        const Ref<BatControllerBase> rig = BatControllerBase::Instance;
        letGoFrom = isHere && rig ? rig->StickLetGoFrom() : std::nullopt;
    });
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
    lastFrame.reset();
    batTrail.clear();
    unmetCrossing.reset();
    letGoAt.reset();
    letGoFrom.reset();
}

void BatCollisionController::Callback_Bowler_At_Release_Frame() {
    canTrackBall2 = true;
    lastFrame.reset();
    batTrail.clear();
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
    if (ball2) FollowBall2({ball2->Position(), batPosition.z, PlaceOfTheBat(), ReadSweep()});
    if (checkJoystickSwipeDistance) {
        const Vector2 stick = ShotStick();
        stickPath.distance += Distance(std::exchange(stickPath.lastPosition, stick), stick);
    }
}

BatCollisionController::SweepReading BatCollisionController::ReadSweep() {
    const Ref<BatControllerBase> rig = BatControllerBase::Instance;
    if (const std::optional<Rect> base = rig ? rig->StickBase() : std::nullopt; base != stickBase) {
        stickBase = base;
        // Letting go puts the base back where it rests, which is no jump under the finger: the crossing of this frame
        // may still be judged on the face as it was swept.
        if (!LetGoSinceLastFrame()) face.Restart();
    }
    return {Time::RealNow(), swing && sweepProgress ? sweepProgress(*swing) : std::nullopt};
}

std::optional<StickPick> BatCollisionController::PickInThisFrame() {
    const Ref<BatControllerBase> rig = BatControllerBase::Instance;
    const std::optional<StickPick> pick = rig ? rig->Pick() : std::nullopt;
    return pick && pick->IsInThisFrame() ? pick : std::nullopt;
}

void BatCollisionController::FollowBall2(const Places& now) {
    // A stroke begun since the last frame was picked after it: from the moment of the pick the bat was where the stick
    // put it, on the rim where the finger was, with the face as the last frame left it, and the sweep set off from
    // there.
    if (lastFrame && !lastFrame->sweep.progress && now.sweep.progress) {
        const std::optional<StickPick> pick = PickInThisFrame();
        const double time =
            pick ? std::clamp(pick->realTime, lastFrame->sweep.time, now.sweep.time) : lastFrame->sweep.time;
        const double span = now.sweep.time - lastFrame->sweep.time;
        const auto share = static_cast<float>(span > 0 ? (time - lastFrame->sweep.time) / span : 1);
        const Vector2 stick = pick ? ClampLength(pick->place, 1) : now.bat.stick;
        const auto [place, z] = PlaceAs(stick, lastFrame->bat.face).value_or(std::pair{now.bat, now.batZ});
        const float progress =
            pick ? ShotPose::SweepProgress(BatControllerBase::Instance->SelectedShot(), stick) : *now.sweep.progress;
        lastFrame = Places{Lerp(lastFrame->ball, now.ball, share), z, place, {time, progress}};
        face.Sample(time, progress);
    }
    // The crossing is judged on the face as it was before this frame's reading, or afresh if the stick has just been
    // placed anew.
    const std::optional<Meeting> crossing = CrossingSinceLastFrame(now);
    face.Sample(now.sweep.time, now.sweep.progress);
    const bool isArmed = canTrackBall2 && !isTriggered && FakeColliderController::instance->isFakeColliderTriggered;
    if (isArmed) {
        if (crossing || unmetCrossing) {
            Hit(unmetCrossing ? *unmetCrossing : *crossing);
        } else if (now.ball.z < now.batZ) {
            // It passed the bat before it came into a volume, which learnt of that where the last frame left it.
            HitTheBall(lastFrame ? lastFrame->ball : now.ball);
        }
    }
    unmetCrossing = isArmed ? std::nullopt : crossing;
    lastFrame = canTrackBall2 ? std::optional<Places>(now) : std::nullopt;
    if (canTrackBall2) {
        batTrail.emplace_back(now.sweep.time, now.batZ);
    } else {
        batTrail.clear();
    }
    while (batTrail.size() > 1 && batTrail[1].first <= now.sweep.time - kBatPaceWindow) batTrail.pop_front();
}

std::optional<BatCollisionController::Meeting> BatCollisionController::CrossingSinceLastFrame(const Places& now) const {
    if (!lastFrame) return std::nullopt;
    // A touch is known from the frame that reports it, so a stick let go of since the last frame was held until the
    // lift: the bat was swept from where the last frame left it to where the stick put it as the finger lifted. A ball
    // that passed it before the lift met it as it was swept; after it, the bat let go of.
    if (const std::optional<double> lift = LetGoSinceLastFrame()) {
        const double held = *lift - lastFrame->sweep.time;
        const auto share = static_cast<float>(held / (now.sweep.time - lastFrame->sweep.time));
        Places lifted{Lerp(lastFrame->ball, now.ball, share), 0, lastFrame->bat, {*lift, lastFrame->sweep.progress}};
        const auto placed =
            letGoFrom && lifted.sweep.progress ? PlaceAs(*letGoFrom, lastFrame->bat.face) : std::nullopt;
        if (placed) {
            std::tie(lifted.bat, lifted.batZ) = *placed;
            lifted.sweep.progress = ShotPose::SweepProgress(BatControllerBase::Instance->SelectedShot(), *letGoFrom);
        } else {
            // Let go of by the game, or with no stroke to place the bat by: it went on as it had come over the last
            // moment.
            lifted.batZ = lastFrame->batZ + BatPace() * static_cast<float>(held);
        }
        if (const std::optional<Meeting> meeting = Crossing(*lastFrame, lifted)) return meeting;
    }
    return Crossing(*lastFrame, now);
}

float BatCollisionController::BatPace() const {
    // Where the bat was a moment before the last frame: between the frames on either side of then, or, if it was first
    // seen later, still there until then.
    const auto [lastTime, lastZ] = batTrail.back();
    const double then = lastTime - kBatPaceWindow;
    const auto after = std::ranges::find_if(batTrail, [then](const auto& place) { return place.first >= then; });
    float zThen = after->second;
    if (after != batTrail.begin()) {
        const auto& [beforeTime, beforeZ] = *std::prev(after);
        zThen = std::lerp(beforeZ, zThen, static_cast<float>((then - beforeTime) / (after->first - beforeTime)));
    }
    return (lastZ - zThen) / static_cast<float>(kBatPaceWindow);
}

std::optional<double> BatCollisionController::LetGoSinceLastFrame() const {
    return lastFrame && letGoAt > lastFrame->sweep.time ? letGoAt : std::nullopt;
}

std::optional<BatCollisionController::Meeting> BatCollisionController::Crossing(const Places& before,
                                                                                const Places& after) const {
    if (before.ball.z < before.batZ || after.ball.z >= after.batZ) return std::nullopt;
    // A frame may be long against a sweep, so the face is read at the moment of the crossing, with the stick on its
    // way from one place to the next, and the bat is placed and turned as it was then. A bat let go of is closed. The
    // bat goes with the stick: it is where the last frame left it until the stick sets off, and where this frame leaves
    // it once the stick has got there, at the rim or where the finger stopped.
    const double span = after.sweep.time - before.sweep.time;
    const auto shareAt = [&](double time) {
        return span > 0 ? math::Clamp01(static_cast<float>((time - before.sweep.time) / span)) : 1.0F;
    };
    const std::optional<FaceOpening::Move> move = face.MoveTo(after.sweep.time, after.sweep.progress);
    const float setOff = move ? shareAt(move->setOff) : 0;
    const float arrival = move ? shareAt(move->arrival) : 1;
    const auto batShare = [=](float share) {
        return arrival > setOff ? math::Clamp01((share - setOff) / (arrival - setOff)) : share < arrival ? 0.0F : 1.0F;
    };
    // Within a stroke the bat is placed afresh for each moment looked at, as the stick and the face were then: the
    // swing turns and slides it unevenly, so a bat on a straight way between the frames' places would meet the ball
    // elsewhere.
    const bool isPlaced = before.sweep.progress && after.sweep.progress && PlaceAs(after.bat.stick, after.bat.face);
    const auto batAt = [&](float share) {
        const BatPlace between = before.bat.Towards(after.bat, batShare(share));
        const auto placed = isPlaced && share > 0 && share < 1
                                ? PlaceAs(between.stick, Slerp(before.bat.face, after.bat.face, share))
                                : std::nullopt;
        return placed.value_or(std::pair{between, math::Lerp(before.batZ, after.batZ, batShare(share))});
    };
    std::vector<float> shares{0, setOff, arrival, 1};
    for (int step = 1; isPlaced && step < std::ceil(span / kPlacingStep); ++step)
        shares.push_back(static_cast<float>(step * kPlacingStep / span));
    std::ranges::sort(shares);
    const auto ahead = [&](float share) {
        return math::Lerp(before.ball.z, after.ball.z, share) - batAt(share).second;
    };
    float share = 1;
    for (std::size_t i = 1; i < shares.size(); ++i) {
        const float from = shares[i - 1];
        const float to = shares[i];
        if (ahead(from) < 0 || ahead(to) >= 0) continue;
        share = math::Lerp(from, to, ahead(from) / (ahead(from) - ahead(to)));
        break;
    }
    const double time = std::lerp(before.sweep.time, after.sweep.time, static_cast<double>(share));
    const Vector3 point = Lerp(before.ball, after.ball, share);
    const BatPlace then = batAt(share).first;
    return Meeting{point, face.Between(time, after.sweep.time, after.sweep.progress), SwipeTermAt(time), then.ways,
                   then.IsNearHandle(point)};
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
    return {point, face.Now(), currentForce, place.ways, place.IsNearHandle(point)};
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
