#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace brix {

class GameObject;

enum class Hand { Left, Right };

/// Turns a head towards a point and brings two hands to their goals, on top of the animated pose. Goals are in world
/// space and hold for one frame; without bones they do nothing.
class InverseKinematics {
public:
    struct Arm {
        Ref<GameObject> upper;
        Ref<GameObject> lower;
        Ref<GameObject> hand;
        /// The elbow bends towards this object; when absent, the way that the animation has it.
        Ref<GameObject> elbowHint;
    };

    /// `forward` is the way that the face points, in the head's own space.
    void SetHead(GameObject& bone, Vector3 forward = Vector3::Forward(), float maxTurnDegrees = 75);
    void SetArm(Hand hand, const Arm& arm);

    void LookAt(Vector3 point, float weight = 1);
    void SetHandPosition(Hand hand, Vector3 position, float weight = 1);
    void SetHandRotation(Hand hand, Quaternion rotation, float weight = 1);

    /// For the animator: bends the bones to this frame's goals, and later puts them back before it poses again.
    void Solve(float deltaTime);
    void Undo();

private:
    struct HandGoal {
        Vector3 position;
        float positionWeight = 0;
        Quaternion rotation;
        float rotationWeight = 0;
    };

    void TurnHead(float deltaTime);
    void Reach(const Arm& arm, const HandGoal& goal);
    void Remember(GameObject& bone);

    Ref<GameObject> head;
    Vector3 headForward;
    float maxHeadTurn = 0;
    Vector3 lookPoint;
    float lookWeight = 0;
    Quaternion headTurn;
    std::array<Arm, 2> arms;
    std::array<HandGoal, 2> goals;
    std::vector<std::pair<Ref<GameObject>, Quaternion>> animatedRotations;
};

}  // namespace brix
