#pragma once

#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"
#include "game/frame/state/GameResult.h"

namespace brix {

class Button;
class Image;
class ObjectivesUi;
class Text;

/// The result of a career match. It only shows the stars and coins: both were stored at the winning ball.
class GameOverUi final : public Component {
public:
    float waitBetweenStars = 0.8F;
    float starTravelDuration = 0.6F;

    Ref<Image> headerBgHolder;
    Ref<Text> headerText;
    Sprite winBg;
    Sprite lossBg;
    /// May be absent.
    Ref<Text> rewardText;
    Ref<Button> continueButton;
    Ref<Text> oversCompleted;
    Ref<Text> target;
    Ref<Text> currentScore;
    Ref<Text> matchObjective;

    // One of each for every star. A tick flies to its star's position, and the star then appears.
    std::vector<Ref<ObjectivesUi>> objectives;
    std::vector<Ref<Text>> rewardsTexts;
    std::vector<Ref<GameObject>> objectiveTicks;
    std::vector<Ref<GameObject>> starPosition;
    std::vector<Ref<GameObject>> stars;

    void OnClickContinueToMainMenu();
    void OnClickRetry();

private:
    void OnCreate() override;

    bool HasWon() const { return _gameResult == GameResult::WIN; }
    void SetDataForUi();
    void SetAppearance();
    Routine WaitAndStartStarAnimation();
    void FlyTickToStar(int star);

    GameResult _gameResult = GameResult::IN_PROGRESS;
    /// The level's best, this match included.
    int starCount = 0;
    int coinReward = 0;
};

}  // namespace brix
