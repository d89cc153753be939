#pragma once

#include "engine/scene/Component.h"
#include "game/frame/state/GameResult.h"

namespace brix {

/// Decides when a match is over and how, announces it at the end of that ball, and awards a career level's stars.
class GameOverTracker : public Component {
public:
    /// Absent outside a match scene.
    static inline Ref<GameOverTracker> Instance;
    static inline GameResult gameResult = GameResult::IN_PROGRESS;

    bool hasGameEnded = false;
    /// The stars of this win, which may be fewer than the level has stored.
    int currentGameStarCount = 0;

    bool pHasOpponentLeft() const { return hasOpponentLeft; }
    /// Ends a two-player match at once; nothing if it has ended.
    void ForceEndGame(GameResult result);
    /// Ends a career level whose player declined to save his wicket.
    void ForceEndGameFromAcceptDefeat();
    static bool HasGameEndedInADraw();

private:
    void OnCreate() override;
    void OnEnable() override;

    void Callback_End_Of_Innings();
    void Callback_End_Of_Delivery();
    void Callback_Opponent_Left();
    void Callback_Disconnected();
    void CheckForGameOverCondition();
    void UpdateStarCount();
    void EventMatchCompleted();
    void EventMultiplayerMatchCompleted();

    bool hasOpponentLeft = false;
    bool isTriggeredmatchCompletedEvents = false;
};

}  // namespace brix
