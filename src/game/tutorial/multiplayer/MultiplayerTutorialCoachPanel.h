#pragma once

#include "game/tutorial/common/CoachPanel.h"
#include "game/tutorial/multiplayer/CoachData.h"

namespace brix {

/// The coach of the multiplayer tutorial. A full bar ends a timed stage; in a stage that the player ends, the bar stops
/// short and the coach stays.
class MultiplayerTutorialCoachPanel : public CoachPanel {
public:
    /// Stops whatever the last stage left running and puts everything out of sight.
    void ResetAllAnimation();
    void Initialize(const CoachData& data);
    /// `onComplete` runs when a timed stage's bar is full.
    void ShowCoach(Action<> onComplete);

private:
    void FillSlider();
    void OnSliderFilled();

    CoachData coachData;
    Action<> onCouchTutorialComplete;
};

}  // namespace brix
