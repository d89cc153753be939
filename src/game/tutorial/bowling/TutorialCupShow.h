#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Raises the cup at the end of the bowling tutorial, and a little later calls the result.
class TutorialCupShow final : public Component {
public:
    Ref<GameObject> GameWinImage;

private:
    void OnStart() override { StartRoutine(ShowCup()); }
    Routine ShowCup();
};

}  // namespace brix
