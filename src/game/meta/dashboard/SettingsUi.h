#pragma once

#include "engine/scene/Component.h"

namespace brix {

class InputField;
class Payload;
class Text;

/// The settings popup of both menus. The career map's has only the switches and the links; the dashboard's also shows
/// the account and the referral codes.
class SettingsUi : public Component {
public:
    void CloseSettings();
    void OnToggleSound(bool isOn);
    void OnToggleMusic(bool isOn);
    void VerifyReferralCode();
    void OnShareReferralCode();
    void OnClickFeedback();
    void OnClickSignOut();
    void OnLeaderboardTop10Click();
    void StatsClicked();
    void QuestTestClicked();

    Ref<GameObject> referralObj;  ///< Where a friend's code is entered.
    Ref<InputField> referralText;
    Ref<Text> playerName;
    Ref<Text> playerId;
    Ref<Text> userRefferalCode;
    Ref<GameObject> statsbutton;
    Ref<GameObject> leaderboardTop10;
    Ref<GameObject> QAquestButton;

private:
    void OnEnable() override;

    void FetchedReferral(const Payload& isAccepted);
};

}  // namespace brix
