#pragma once

#include "engine/scene/Component.h"
#include "game/frame/screens/Screen.h"

namespace brix {

/// Strings deliveries together. At the end of each it decides, from what the bus said during the ball, whether a
/// screen opens or the next ball is bowled.
class GameCycleManagerBase : public Component {
public:
    static inline Ref<GameCycleManagerBase> Instance;

    /// Starts the next delivery.
    void ResumeGameplay() { HandleResumeGameplay(); }
    virtual void ShowUiScreenIfNeeded();
    /// Opens the over-change screen, and says so, if the last ball ended an over.
    bool ChekIfOverEnded();
    /// Follows a declined wicket save, once the game-over tracker has ended the match.
    virtual void ForceEndGameFromAcceptDefeat() {}
    void ForceEndGame() { ShowUiScreenIfNeeded(); }
    bool HasOverEnded() const { return hasOverEnded; }

protected:
    void OnCreate() override { Instance = this; }
    virtual void HandleResumeGameplay() = 0;

    static void ReleaseSticks();
    /// Opens a screen over the HUD, which it hides.
    static void Interrupt(Screen screen);

    bool hasOverEnded = false;
    bool hasInningsEnded = false;
    bool hasGameEnded = false;
    bool hasPlayer1LostWicket = false;
    bool hasPlayer2LostWicket = false;
    bool hasPlayerWon = false;

private:
    void OnEnable() override;
    Routine DecideAtEndOfFrame();
};

}  // namespace brix
