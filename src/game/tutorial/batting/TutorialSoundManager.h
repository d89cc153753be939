#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Payload;

/// The batting tutorial's sounds: the ground's murmur, a chime for each new task, footsteps, the hit and the victory.
class TutorialSoundManager : public Component {
public:
    void PlayGameOverUiDefeatSound();
    void STopGameOverUiDefeatSound();

private:
    void OnEnable() override;
    void OnDisable() override;

    void TutorialStageStart_X(const Payload& stage);
    void TutorialBall2ContactWithBat();

    int currentStage = 0;
};

}  // namespace brix
