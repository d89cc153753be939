#pragma once

#include "engine/scene/Component.h"
#include "game/backend/progress/ModeProgressionContainer.h"
#include "game/tutorial/multiplayer/CoachData.h"
#include "game/tutorial/multiplayer/MultiplayerTutorialStage.h"

namespace brix {

/// One stage of the multiplayer tutorial: what it shows, how the coach accompanies it and what follows it. Its object
/// is hidden until the stage starts.
class TutorialStageUi : public Component {
public:
    /// Seconds from the request to the start.
    float coachStartDelay = 0;
    /// Lets touches through to the dashboard.
    bool diableBackgroundBlocker = false;
    /// Optional; not shown in a stage that the player ends.
    Ref<GameObject> transparentBg;
    bool showCoach = true;
    CoachData coachData;

    virtual void OnTutorialStart();
    virtual void OnTutorialComplete() = 0;

    bool CanCoachBeShown() const { return showCoach; }
    bool IsDiableBackgroundBlocker() const { return diableBackgroundBlocker; }
    float GetStartDelay() const { return coachStartDelay; }
    const CoachData& GetCoachData() const { return coachData; }
    bool IsTriggerOnClickStatus() const { return coachData.isTriggerNextOnClick; }
    Ref<GameObject> GetTransparentBgGO() const { return transparentBg; }

protected:
    static void Raise(MultiplayerTutorialStage stage);
    static void Record(MvpTutorialStep step);

private:
    void OnCreate() override;
};

}  // namespace brix
