#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Payload;

/// The sounds of a match: the stadium's ambience, and what each event on the field sounds like.
class CricketSimSoundManager : public Component {
public:
    static inline Ref<CricketSimSoundManager> Instance;

    void PlayGameOverUiSound();
    void PlayGameOverUiVictorySound();
    void PlayGameOverUiDefeatSound();
    void StopGameOverUiVictorySound();
    void STopGameOverUiDefeatSound();
    void PlayCrowdDisappointed();
    void PlayCrowdHappy();

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void Callback_Ball2_Contact_With_Bat(const Payload& contact);
    void Callback_Outcome_Update(const Payload& update);
};

}  // namespace brix
