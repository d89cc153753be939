#pragma once

#include "engine/math/Quaternion.h"
#include "game/match/room/StreamObserver.h"

namespace brix {

/// Mirrors the world position and rotation of the bat that it sits on.
class BatObserver final : public StreamObserver {
public:
    BatObserver() : StreamObserver(StreamView::Bat) {}

    int movementSpeed = 200;  ///< Units a second.

    Values Write() const override;

private:
    bool Read(const Values& values, float lag) override;
    void Follow() override;

    Vector3 networkPosition;
    Quaternion networkRotation;
};

}  // namespace brix
