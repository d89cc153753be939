#pragma once

#include <vector>

#include "engine/assets/AssetTypes.h"
#include "game/frame/scenes/Singleton.h"

namespace brix {

class Image;
class Text;

struct PlayerTextReferences {
    Ref<Text> nameText;
    Ref<Text> turnText;
};

/// The HUD's score, chase, bowler and ball-by-ball markers, and the clock against which a human bowler bowls.
class ScoreboardDisplay final : public Singleton<ScoreboardDisplay> {
public:
    Ref<Text> currentRunRate;
    Ref<Text> runsNeeded;
    Ref<Text> ballsLeft;
    Ref<Text> bowlerType;
    /// One of each for every ball of an over.
    std::vector<Ref<Text>> runsPerBall;
    std::vector<Ref<GameObject>> yetToBowlBalls;
    std::vector<Ref<GameObject>> bowledBalls;

    // Only in the career.
    Ref<Text> currentScore;
    Ref<Text> youRuns;
    Ref<Text> player2Runs;

    // Only in a two-player match. The local player's side of the top bar is the left.
    Ref<Text> targetNameText;
    Ref<Text> ballPreText;
    Ref<GameObject> runsObject;
    Ref<GameObject> ballsDeliveredContainer;
    Ref<GameObject> leftHolder;
    Ref<GameObject> rightHolder;
    PlayerTextReferences localPlayerTextReferences;
    PlayerTextReferences opponentPlayerTextReferences;
    Ref<Image> timerBar;
    Ref<Image> bottomBG;
    Sprite localPlayerButtomSprite;
    Sprite opponentPlayerButtomSprite;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { UpdateTimer(); }

    void Callback_Both_Ready_Delivery();
    void Callback_Bowling_Input_Received();
    void Callback_Pre_Innings_Change_Check();
    void Callback_End_Of_Over();

    /// By the texts it was given: on a first run the career's HUD exists before the game mode is set.
    bool IsCareerBoard() const { return static_cast<bool>(currentScore); }
    void ShowDefaults();
    Routine UpdateScoreWithDelay(bool isUpdateAtStartOfDelivery);
    void UpdateScoreTexts();
    void MarkBall(int slot, int outcome);
    void ClearMarkers();
    void UpdateTopHolders();
    void UpdateBottomHolder();
    void ResetTimer();
    void UpdateTimer();

    /// Counts up from 0.
    float currentTimeRemaining = 0;
    int currentInterimLastBallOutcome = 0;
    bool canRunTimer = false;
    bool isFirstDelivery = true;
    bool receivedInput = false;
    bool shouldUpdateScore = false;
};

}  // namespace brix
