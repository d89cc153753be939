#include "content/rigs/BatGrip.h"

#include <algorithm>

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

}  // namespace

BatGrip::BatGrip(const GameObject& figure)
    : bat(Rigs::Node(figure, "Bat")),
      bottomFist(Rigs::Node(figure, "RightFist")),
      bottomGrip(Rigs::Node(figure, "BottomGrip")) {}

void BatGrip::OnEnable() {
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, [this](const Payload& hit) {
        contactPoint = BallHit::From(hit).contactPoint;
        contactTime = Time::Now();
    });
}

float BatGrip::ContactWeight() const {
    if (contactTime < 0) return 0;
    return 1 - math::InverseLerp(kHoldSeconds, kReleaseSeconds, static_cast<float>(Time::Now() - contactTime));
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

    if (const float weight = ContactWeight(); weight > 0) {
        // The hands and the bat move as one body. The cameras look along the pitch, so depth is left alone: a blade
        // aimed back at a ball that has passed the hands would be seen end on.
        const Vector3 blade = (bottomGrip->Position() - grip).Normalized();
        const Vector3 toBall = (contactPoint - grip).WithZ(kLead);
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
