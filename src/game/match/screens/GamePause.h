#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// The pause popup. Game time stands still for exactly as long as it is shown.
class GamePause final : public Component {
public:
    void Resume();
    void LevelSelect();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brix
