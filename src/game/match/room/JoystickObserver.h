#pragma once

#include "engine/math/Vector.h"
#include "game/match/room/StreamObserver.h"

namespace brix {

class Joystick;

/// Mirrors the direction of the shot stick, run ahead by the age of each message.
class JoystickObserver final : public StreamObserver {
public:
    JoystickObserver() : StreamObserver(StreamView::ShotStick) {}

    int movementSpeed = 200;  ///< Stick radii a second.
    /// What the bowling phone uses in place of a stick.
    Vector2 joystickDirection;

    void Init(Ref<Joystick> stick);
    Values Write() const override;

private:
    bool Read(const Values& values, float lag) override;
    void Follow() override;

    Ref<Joystick> joystick;
    Vector2 networkDirectionPosition;
};

}  // namespace brix
