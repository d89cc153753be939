#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// The career HUD's pause button.
class inGameUI final : public Component {
public:
    void PausePressed();

private:
    void OnDestroy() override;
};

}  // namespace brix
