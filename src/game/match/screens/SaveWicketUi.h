#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Button;
class Text;

/// The player's batsman is out in a career match. He may have it called a no-ball, for coins or for a video, or accept
/// defeat.
class SaveWicketUi final : public Component {
public:
    enum class UmpireTypes { Checking, NoBall, Out };

    /// Each further save of a match costs this much more.
    int baseTokenCountForSave = 500;
    Ref<Text> requiredTokenCountText;
    Ref<Text> totalTokenCountText;
    Ref<Button> consumeTokenButton;
    Ref<Text> matchObjective;
    Ref<GameObject> umpireImageChecking;
    Ref<GameObject> umpireImageNoBall;
    Ref<GameObject> umpireImageOut;

    void ExtraLifeConsumeToken();
    void ExtraLifeConsumeRewardedAd();
    void ExtraLifeAcceptDefeat();

private:
    enum class Choice { None, Coins, Video, Defeat };

    void OnEnable() override;

    void Callback_Video_Rewarded();
    void Callback_Video_Closed();
    void Callback_Video_Not_Available();

    void SetUpCoinButton();
    void ShowBalance();
    void ShowUmpire(UmpireTypes type);
    /// False when a choice has been taken already.
    bool Choose(Choice wanted);
    void AcceptDefeat();
    Routine ChangeUmpireAndGrantLife();
    Routine ChangeUmpireAndAcceptDefeat();

    int totalTokenCount = 0;
    int requiredTokenCount = 0;
    Choice choice = Choice::None;
    bool isUserWatchedRewaredVideo = false;
};

}  // namespace brix
