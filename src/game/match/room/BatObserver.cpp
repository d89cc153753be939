/*
 * Sends the bat's pose, and on the receiving side turns each message into a target that `Follow`
 * approaches.
 */
#include "game/match/room/BatObserver.h"

#include <bit>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace brix {

namespace room = proto::room;

StreamObserver::Values BatObserver::Write() const {
    return {std::bit_cast<room::Vec3>(gameObject->Position()), std::bit_cast<room::Quat>(gameObject->Rotation())};
}

bool BatObserver::Read(const Values& values, float lag) {
    const auto* position = NumbersAt<room::Vec3>(values, 0);
    const auto* rotation = NumbersAt<room::Quat>(values, 1);
    // Both values must be there before either is stored, so a bad message leaves the old target
    // whole.
    if (!position || !rotation) return false;

    const auto received = std::bit_cast<Vector3>(*position);
    const Vector3 movement = received - gameObject->Position();
    // Runs ahead along the latest movement: from x = 2, a received 3 with lag 0.1 gives 3.1.
    networkPosition = received + movement * lag;
    networkRotation = std::bit_cast<Quaternion>(*rotation).Normalized();
    return true;
}

void BatObserver::Follow() {
    gameObject->SetPosition(MoveTowards(gameObject->Position(), networkPosition, movementSpeed * Time::Delta()));
    gameObject->SetRotation(networkRotation);
}

}  // namespace brix
