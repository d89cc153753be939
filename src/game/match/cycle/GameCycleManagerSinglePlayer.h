#pragma once

#include "game/match/cycle/GameCycleManagerBase.h"

namespace brix {

/// The cycle of a career level: it starts by itself, offers to save the player's wicket, and ends on the career result.
class GameCycleManagerSinglePlayer : public GameCycleManagerBase {
public:
    void ShowUiScreenIfNeeded() override;
    void ForceEndGameFromAcceptDefeat() override { ShowUiScreenIfNeeded(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void HandleResumeGameplay() override;

    Routine BowlAfterOpening();
    Routine ShowResultAfterCutscene();
};

}  // namespace brix
