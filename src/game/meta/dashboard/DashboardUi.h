#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/tutorial/multiplayer/MultiplayerTutorialStage.h"

namespace brix {

class Dashboard_Avatar;
class Payload;

/// The home screen of two-player play. It leads to matchmaking, announces a new league or season once a run, and starts
/// the tutorial stage that is due.
class DashboardUi final : public Component {
public:
    static inline Ref<DashboardUi> Instance;

    /// Its root carries a Dashboard_Avatar.
    Template avatarTemplate;
    /// Blocks everything but the quests while the tutorial asks for a reward to be collected.
    Ref<GameObject> TutorialTransparentLayout;

    void StartMatchMaking();
    /// Such a player needs no energy to play.
    static bool IsPlayerIsInOnboarding();
    static bool IsEnergyAvailableForPlay();
    void OnSagaMapClicked();
    void PlayerStatsVisual();
    void QAQuestVisual();

    void RegularLeagueUpdateCheck();
    /// Opens the popup for a season or a league that has begun since the player last played, if there is one.
    void SeasonInfoUpdate();
    void CheckMvpOnboarding();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void TutorialPlayButtonClick() { StartMatchMaking(); }
    void OnQuestTutorialShown(const Payload& isShown);
    Routine Reveal();
    Routine ShowOnboardingTutorial(MultiplayerTutorialStage stage);

    Ref<Dashboard_Avatar> dashboardAvatar;
    bool isPlayButtonClicked = false;
};

}  // namespace brix
