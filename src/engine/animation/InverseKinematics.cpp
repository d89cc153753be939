/*
 * Bends an already posed skeleton towards this frame's goals. The setters store bones and goals;
 * Solve turns the head, then reaches with the arms, and clears the goals' weights. A bone's local
 * rotation is recorded before it is turned, so that Undo can restore the animated pose. Solve must
 * therefore follow the animation's writes, and Undo must precede the next pose, or the turns pile
 * up on bones that no clip rewrites.
 */
#include "engine/animation/InverseKinematics.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/scene/GameObject.h"

namespace brix {
namespace {

/// A head follows its target at this pace, in degrees a second, and so never snaps.
constexpr float kHeadTurnSpeed = 420;
/// An arm stops just short of straight, where the elbow's direction would be lost.
constexpr float kLongestReach = 0.999F;

void Aim(GameObject& bone, Vector3 from, Vector3 to) {
    bone.SetRotation(Quaternion::FromTo(from, to) * bone.Rotation());
}

std::size_t Index(Hand hand) {
    return static_cast<std::size_t>(hand);
}

}  // namespace

void InverseKinematics::SetHead(GameObject& bone, Vector3 forward, float maxTurnDegrees) {
    head = bone;
    headForward = forward;
    maxHeadTurn = maxTurnDegrees;
}

void InverseKinematics::SetArm(Hand hand, const Arm& arm) {
    arms[Index(hand)] = arm;
}

void InverseKinematics::LookAt(Vector3 point, float weight) {
    lookPoint = point;
    lookWeight = weight;
}

void InverseKinematics::SetHandPosition(Hand hand, Vector3 position, float weight) {
    goals[Index(hand)].position = position;
    goals[Index(hand)].positionWeight = weight;
}

void InverseKinematics::SetHandRotation(Hand hand, Quaternion rotation, float weight) {
    goals[Index(hand)].rotation = rotation;
    goals[Index(hand)].rotationWeight = weight;
}

void InverseKinematics::Solve(float deltaTime) {
    if (head) TurnHead(deltaTime);
    for (std::size_t i = 0; i < arms.size(); ++i) {
        if (arms[i].upper && arms[i].lower && arms[i].hand) Reach(arms[i], goals[i]);
    }
    // Zero weights let the arms go at once, while the head eases back, because headTurn outlives
    // the frame.
    lookWeight = 0;
    goals = {};
}

void InverseKinematics::Undo() {
    // In reverse, so that a bone recorded twice ends with its earliest rotation.
    for (const auto& [node, rotation] : std::views::reverse(animatedRotations)) {
        if (node) node->SetLocalRotation(rotation);
    }
    animatedRotations.clear();
}

void InverseKinematics::Remember(GameObject& bone) {
    animatedRotations.emplace_back(bone, bone.LocalRotation());
}

void InverseKinematics::TurnHead(float deltaTime) {
    Quaternion wanted;
    if (lookWeight > 0 && lookPoint.IsFinite()) {
        const Vector3 towards = head->Rotation().Inverse() * (lookPoint - head->Position());
        // The weight counts before the limit: with a limit of 75 degrees, a target 160 degrees
        // aside at weight 0.5 asks for 80 and gets 75.
        wanted = RotateTowards({}, Slerp({}, Quaternion::FromTo(headForward, towards), lookWeight), maxHeadTurn);
    }
    if (wanted == Quaternion{} && headTurn == Quaternion{}) return;
    headTurn = RotateTowards(headTurn, wanted, kHeadTurnSpeed * deltaTime);
    Remember(*head);
    head->SetLocalRotation(head->LocalRotation() * headTurn);
}

void InverseKinematics::Reach(const Arm& arm, const HandGoal& goal) {
    if (goal.positionWeight > 0 && goal.position.IsFinite()) {
        const Vector3 shoulder = arm.upper->Position();
        const Vector3 elbow = arm.lower->Position();
        const Vector3 wrist = arm.hand->Position();
        const Vector3 target = Lerp(wrist, goal.position, goal.positionWeight);
        const float upper = Distance(shoulder, elbow);
        const float lower = Distance(elbow, wrist);
        const float span = std::min(Distance(shoulder, target), (upper + lower) * kLongestReach);
        if (span > 0) {
            // The elbow lies on a circle round the line from shoulder to target; the hint picks the point.
            const Vector3 along = (target - shoulder).Normalized();
            const Vector3 hint = (arm.elbowHint ? arm.elbowHint->Position() : elbow) - shoulder;
            const Vector3 aside = (hint - along * Dot(hint, along)).Normalized();
            // By the law of cosines, how far along the line the elbow stands. Bones of 3 and 4
            // with a span of 5 give (9 - 16 + 25) / 10 = 1.8, and the elbow lies 2.4 off the line.
            // The clamp keeps the square root below real when the target is too near to reach.
            const float foot = math::Clamp((upper * upper - lower * lower + span * span) / (2 * span), -upper, upper);
            Remember(*arm.upper);
            Remember(*arm.lower);
            Aim(*arm.upper, elbow - shoulder, along * foot + aside * std::sqrt(upper * upper - foot * foot));
            // Read again, because turning the upper bone has moved the elbow and the hand.
            const Vector3 bent = arm.lower->Position();
            Aim(*arm.lower, arm.hand->Position() - bent, target - bent);
        }
    }
    // Comes last, since the bones above have carried the hand round with them.
    if (goal.rotationWeight > 0) {
        Remember(*arm.hand);
        arm.hand->SetRotation(Slerp(arm.hand->Rotation(), goal.rotation, goal.rotationWeight));
    }
}

}  // namespace brix
