#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/tutorial/multiplayer/MultiplayerTutorialStage.h"

namespace brix {

class MultiplayerTutorialCoachPanel;
class Payload;
class TutorialStageUi;

/// The overlay of the multiplayer tutorial. It shows whichever stage is asked for on the bus, with its coach; the
/// dashboard asks for the first, and each stage for the next.
class MultiplayerTutorialUi : public Component {
public:
    std::map<MultiplayerTutorialStage, Ref<TutorialStageUi>> stages;
    Ref<MultiplayerTutorialCoachPanel> tutorialCoachPanel;
    /// Behind the stages; it keeps touches from the screens below.
    Ref<GameObject> blocketPanel;

private:
    void OnEnable() override;

    void TutorialStageStart_X(const Payload& request);
    void ShowTutorialStage(TutorialStageUi& stage);
    Routine StartStage();
    void OnStageTutorialTimerComplete();

    Ref<TutorialStageUi> currentEnabledTutorialStage;
    RoutineHandle pendingStart;
};

}  // namespace brix
