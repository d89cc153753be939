#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace brix {

/// The player's 3D figure on the dashboard.
class Dashboard_Avatar final : public Component {
public:
    void EnableAvatar() { gameObject->SetActive(true); }
    void DisableAvatar() { gameObject->SetActive(false); }
    void DestroyAvatar() { gameObject->Destroy(); }
};

}  // namespace brix
