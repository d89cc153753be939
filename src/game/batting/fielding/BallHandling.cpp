/*
 * Places hands, a display ball or a whole figure for whoever takes a ball, working only on the
 * objects passed in and keeping no state.
 */
#include "game/batting/fielding/BallHandling.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace brix {

void BallHandling::ReachWithBothHands(Animator& animator, const GameObject& ball) {
    for (const Hand hand : {Hand::Left, Hand::Right}) {
        animator.ik.SetHandPosition(hand, ball.Position());
        animator.ik.SetHandRotation(hand, ball.Rotation());
    }
}

void BallHandling::Hold(GameObject& displayBall, GameObject& finger, Vector3 localPosition) {
    displayBall.SetParent(&finger);
    displayBall.SetLocalPosition(localPosition);
    displayBall.SetActive(true);
}

void BallHandling::Face(GameObject& figure, Vector3 point) {
    const Vector3 way = (point - figure.Position()).WithY(0).Normalized();
    // A point straight above or below the figure leaves no direction once height is dropped, so he
    // keeps his present rotation.
    if (way != Vector3{}) figure.SetRotation(Quaternion::LookRotation(way));
}

}  // namespace brix
