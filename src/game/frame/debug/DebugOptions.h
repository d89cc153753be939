#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// A tester's keys and the actions of the panel that key D shows; only a development build has one. S saves, 1 gives
/// coins, 2 opens the game-over screen, 3 gives energy and Backspace deletes every preference.
class DebugOptions : public Component {
public:
    void GainEnergy();
    void LooseEnergy();
    void DeleteProgress();
    /// Mutes the sound effects; it never unmutes.
    void toggleSoundFxMute();
    void ShowInterstitialAd();
    void ShowRewardedAd();
    void UnlockAllLevels();
    void TriggerBothReadyDelivery();
    /// Scores a random outcome for the batting side, then ends the ball.
    Routine GenerateRandomOutcome();

    Ref<GameObject> debugOptionsPanel;

private:
    void OnUpdate() override;
    void SaveData();
    void GiveCoins();
};

}  // namespace brix
