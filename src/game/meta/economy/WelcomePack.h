#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace brix {

class MoveAlongPath;
class Text;

/// Presents a new player's coins and energy, and flies them to the top bar, which grants them.
class WelcomePack : public Component {
public:
    /// Collect was pressed, on that button.
    static inline Signal<Ref<GameObject>> OnCoinCollect;
    /// The pack has been shown.
    static inline Signal<> OnRewardClaim;

    void CollectCoins();

    Ref<Text> coinText;
    Ref<Text> energyText;
    Ref<GameObject> collectButtonTransform;
    Ref<MoveAlongPath> coin;
    Ref<MoveAlongPath> energy;
    Ref<GameObject> bg;

private:
    void OnEnable() override;
    void OnDestroy() override;

    Routine ShowBoth();
    Routine Close();

    bool isClicked = false;
    bool isClosed = false;
};

}  // namespace brix
