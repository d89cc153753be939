#pragma once

#include "game/tutorial/multiplayer/TutorialStageUi.h"

// The ten stages of the multiplayer tutorial, in the order in which the player meets them.
namespace brix {

class Countdown;
class Text;

/// Waits for the player to start a match.
class PlayMatchStage : public TutorialStageUi {
public:
    void OnMultiplayerButtonClick();
    void OnTutorialComplete() override {}
};

/// Completes by itself, `delay` seconds after its start.
class DelayedStage : public TutorialStageUi {
public:
    float delay = 0;

    void OnTutorialStart() override;

private:
    Routine CompleteAfterDelay();
};

/// The first match.
class MultiplayerTutorialStageOne : public PlayMatchStage {};

/// Waits for a quest reward to be collected.
class MultiplayerTutorialStageTwo : public TutorialStageUi {
public:
    Ref<GameObject> questCollectSimulateButton;

    void OnQuestCollectClick();
    void OnTutorialStart() override;
    void OnTutorialComplete() override;

private:
    void OnEnable() override;
};

/// The trophies arrive on the mini board.
class MultiplayerTutorialStageThree : public TutorialStageUi {
public:
    void OnTutorialComplete() override { Raise(MultiplayerTutorialStage::Stage10); }
};

/// Welcomes the player to the season, then opens the full board.
class MultiplayerTutorialStageTen : public TutorialStageUi {
public:
    Ref<Text> seasonHeadingText;
    Ref<Countdown> endTimer;

    void OnTutorialComplete() override;

private:
    void OnEnable() override;
};

/// The full board.
class MultiplayerTutorialStageFour : public DelayedStage {
public:
    void OnTutorialComplete() override { Raise(MultiplayerTutorialStage::Stage5); }
};

/// The leagues.
class MultiplayerTutorialStageFive : public TutorialStageUi {
public:
    void OnTutorialComplete() override { Raise(MultiplayerTutorialStage::Stage6); }
};

/// Waits for the player to close the full board.
class MultiplayerTutorialStageSix : public TutorialStageUi {
public:
    void OnCloseButtonClick();
    void OnTutorialComplete() override {}
};

/// The second match.
class MultiplayerTutorialStageSeven : public PlayMatchStage {};

/// Back from the second match.
class MultiplayerTutorialStageEight : public DelayedStage {
public:
    void OnTutorialComplete() override;
};

/// Says goodbye and closes the overlay.
class MultiplayerTutorialStageNine : public DelayedStage {
public:
    void OnTutorialComplete() override;
};

}  // namespace brix
