#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Shows a cup for a win, or a fallen one for a loss, and removes itself after a few seconds.
class CupShow final : public Component {
public:
    Ref<GameObject> GameWinImage;
    Ref<GameObject> GameLossImage;

private:
    void OnStart() override;
};

}  // namespace brix
