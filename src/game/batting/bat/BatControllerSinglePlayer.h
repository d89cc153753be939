#pragma once

#include "engine/math/Vector.h"
#include "game/batting/bat/BatControllerBase.h"

namespace brix {

/// The bat of a career match, steered by the local shot stick.
class BatControllerSinglePlayer : public BatControllerBase {
public:
    Vector2 GetJoystickDirection() override;

private:
    void CheckForShotJoystickInScene() override;
    void GetReadyForShot() override;
};

}  // namespace brix
