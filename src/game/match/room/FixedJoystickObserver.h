#pragma once

#include "engine/math/Vector.h"
#include "game/match/room/StreamObserver.h"

namespace brix {

class Joystick;

/// Mirrors the direction of the movement stick exactly as received.
class FixedJoystickObserver final : public StreamObserver {
public:
    FixedJoystickObserver() : StreamObserver(StreamView::MovementStick) {}

    /// What the bowling phone uses in place of a stick.
    Vector2 fixedJoystickDirection;

    void Init(Ref<Joystick> stick);
    Values Write() const override;

private:
    bool Read(const Values& values, float lag) override;
    void Follow() override { fixedJoystickDirection = networkFixedDirectionPosition; }

    Ref<Joystick> fixedJoystick;
    Vector2 networkFixedDirectionPosition;
};

}  // namespace brix
