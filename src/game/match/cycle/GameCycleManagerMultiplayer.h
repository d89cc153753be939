#pragma once

#include "game/match/cycle/GameCycleManagerBase.h"

namespace brix {

/// The cycle of a two-player match: the opening camera starts it, and each ball waits until both phones are ready.
class GameCycleManagerMultiplayer : public GameCycleManagerBase {
public:
    void ShowUiScreenIfNeeded() override;

private:
    void OnCreate() override;
    void HandleResumeGameplay() override;

    bool hasShownResult = false;
};

}  // namespace brix
