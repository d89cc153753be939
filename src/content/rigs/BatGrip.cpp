#include "content/rigs/BatGrip.h"

#include <algorithm>
#include <utility>

#include "content/rigs/Figure.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/ball/BallHit.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {
namespace {

/// The stretch of the blade that looks like a hit, measured from the top hand.
constexpr float kSplice = 0.55F;
constexpr float kToe = 0.85F;
/// How far ahead of the hands the blade meets the ball.
constexpr float kLead = 0.12F;
/// Where the blade leans when the ball is too near the hands to aim at.
constexpr Vector3 kDownAndOut{0.35F, -0.5F, 0};
constexpr float kHoldSeconds = 0.04F;
constexpr float kReleaseSeconds = 0.18F;
/// How long before the delivered ball reaches the hitting bat the blade sets off to meet it.
constexpr float kDownSwingSeconds = 0.2F;
/// Slower than this along the pitch, the ball is not coming to the bat.
constexpr float kLeastApproachSpeed = 0.5F;

}  // namespace

BatGrip::BatGrip(const GameObject& figure, Ref<GameObject> hittingBat)
    : bat(Rigs::Node(figure, "Bat")),
      bottomFist(Rigs::Node(figure, "RightFist")),
      bottomGrip(Rigs::Node(figure, "BottomGrip")),
      hittingBat(std::move(hittingBat)) {}

void BatGrip::OnEnable() {
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, [this](const Payload& hit) {
        contactPoint = BallHit::From(hit).contactPoint;
        contactTime = Time::Now();
    });
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, [this] { isShotPressed = true; });
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] {
        contactTime = -1;
        isShotPressed = false;
        approach = {};
        lastBallPosition.reset();
    });
}

BatGrip::Reach BatGrip::ReachForBall() {
    if (contactTime >= 0) {
        const auto since = static_cast<float>(Time::Now() - contactTime);
        return {contactPoint, 1 - math::InverseLerp(kHoldSeconds, kReleaseSeconds, since)};
    }
    if (!ball2 || !isShotPressed) return {};
    const Vector3 now = ball2->Position();
    const std::optional<Vector3> last = std::exchange(lastBallPosition, now);
    const float frameTime = Time::Delta();
    if (!last || frameTime <= 0) return approach;
    const Vector3 velocity = (now - *last) / frameTime;
    const float ahead = now.z - hittingBat->Position().z;
    if (ahead > 0 && -velocity.z >= kLeastApproachSpeed) {
        // Straight on to the bat's z: near enough over the last few frames, and exact at the contact.
        const float toGo = ahead / -velocity.z;
        approach = {now + velocity * toGo, math::SmoothStep(1 - std::min(1.0F, toGo / kDownSwingSeconds))};
    } else if (ahead <= 0) {
        // Past the bat and not met: the blade goes back to the stroke.
        approach.weight = std::max(0.0F, approach.weight - frameTime / (kReleaseSeconds - kHoldSeconds));
    }
    return approach;
}

Vector3 BatGrip::WithinReach(const GameObject& hand, Vector3 wrist, Vector3 shift) {
    const Vector3 elbow = hand.Parent()->Position();
    const Vector3 shoulder = hand.Parent()->Parent()->Position();
    const float armLength = Distance(shoulder, elbow) + Distance(elbow, hand.Position());
    const Vector3 reach = wrist + shift - shoulder;
    return shoulder + reach.Normalized() * std::min(reach.Length(), armLength) - wrist;
}

void BatGrip::OnAnimatorIK() {
    const GameObject& topHand = *bat->Parent();
    const GameObject& bottomHand = *bottomFist->Parent();
    const Vector3 grip = bat->Position();
    Vector3 bottomWrist = bottomHand.Position() + bottomGrip->Position() - bottomFist->Position();
    Quaternion turn;
    InverseKinematics& ik = gameObject->Get<Animator>()->ik;

    if (const auto [ballPoint, weight] = ReachForBall(); weight > 0) {
        // The hands and the bat move as one body. The cameras look along the pitch, so depth is left alone: a blade
        // aimed back at a ball that has passed the hands would be seen end on.
        const Vector3 blade = (bottomGrip->Position() - grip).Normalized();
        const Vector3 toBall = (ballPoint - grip).WithZ(kLead);
        const Vector3 usualWay = (blade.WithZ(0) + kDownAndOut).Normalized();
        const Vector3 aim = (toBall + usualWay * std::max(0.0F, kToe - toBall.Length())).Normalized();
        turn = Slerp({}, Quaternion::FromTo(blade, aim), weight);
        const Vector3 topWrist = grip + turn * (topHand.Position() - grip);
        bottomWrist = grip + turn * (bottomWrist - grip);
        Vector3 shift = (toBall - aim * math::Clamp(toBall.Length(), kSplice, kToe)) * weight;
        shift = WithinReach(topHand, topWrist, WithinReach(bottomHand, bottomWrist, shift));
        bottomWrist += shift;
        ik.SetHandPosition(Hand::Left, topWrist + shift);
        ik.SetHandRotation(Hand::Left, turn * topHand.Rotation());
    }
    ik.SetHandPosition(Hand::Right, bottomWrist);
    ik.SetHandRotation(Hand::Right, turn * bottomFist->Rotation());
}

}  // namespace brix
