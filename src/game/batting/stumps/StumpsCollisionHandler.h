#pragma once

#include "engine/scene/Component.h"
#include "game/batting/stumps/StumpsCollisionType.h"

namespace brix {

/// The volume of one stump. It announces a ball that hits it, except on the easy levels and on the bowler's phone.
class StumpsCollisionHandler : public Component {
public:
    StumpsCollisionType stumpsCollisionType = StumpsCollisionType::None;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace brix
