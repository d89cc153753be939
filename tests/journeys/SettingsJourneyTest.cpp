/*
 * Checks the settings panel and the statistics page through the game's screens, comparing what is
 * shown with the state behind it. Two tests first play an earlier run and then look at what the
 * present run finds: the saved switches, or a friend's code waiting on the server. The others
 * begin from OpenDashboard(), which gets past the introductory screens.
 */
#include <filesystem>
#include <fstream>

#include "EarlierRun.h"
#include "Journey.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/audio/HalvAudioController.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/meta/dashboard/PlayerStatsVisual.h"
#include "game/meta/referral/ReferralHandler.h"
#include "playtest/Observations.h"

namespace brix {
namespace {

class SettingsJourney : public Journey {
protected:
    /// Before the multiplayer coach has had his say.
    void OpenDashboard() {
        HalvaneConfig::SKIP_MVP_ONBOARDING = true;
        Do("career 8\nwait 2");
        // Try, because this button may not be there; the steps that follow must succeed.
        Try("tap Close");
        Do("wait 0.5\ntap Multiplayer\nuntil screen DashboardUi\nwait 3");
        while (observe::ScreenName() != "DashboardUi") Do("tap Continue\nwait 2");
    }

    // Leaves the settings open, so several codes can be tried one after another.
    void Redeem(const std::string& code, const std::string& answer) {
        Do("tap FriendsCode\ntype " + code + "\ntap Verify\nuntil text \"" + answer + "\" 2");
    }
};

TEST_F(SettingsJourney, TheSwitchesOutlastTheRun) {
    options.offline = true;
    PlayEarlierRun(options, [](Playtest& game, const auto&) {
        for (const char* line : {"career 2", "tap Settings", "wait 2", "tap Music"}) game.Run(line);
    });
    Do("until screen Home\nwait 2\ntap Settings\nwait 0.5");
    const auto isOn = [](const char* name) { return GameObject::Find(name)->Get<Toggle>()->IsOn(); };
    EXPECT_TRUE(isOn("Sound"));
    EXPECT_FALSE(isOn("Music"));
    // The controller stores the opposite of the switch: Music off means pMuteMusic() is true.
    EXPECT_TRUE(HalvAudioController::pInstance->pMuteMusic());

    // Each tap flips its switch, so Sound goes off and Music comes back on, showing that the two
    // are independent.
    Do("tap Sound\ntap Music");
    EXPECT_TRUE(HalvAudioController::pInstance->pMuteSFX());
    EXPECT_FALSE(HalvAudioController::pInstance->pMuteMusic());
}

TEST_F(SettingsJourney, AFriendsCodeIsRedeemedOnceAndEachRefusalIsExplained) {
    const TempFolder scratch;
    const std::string codeFile = scratch.Path() + "/code";
    PlayEarlierRun(options, [&](Playtest& game, const auto&) {
        game.Run("career 9");  // The code comes with the first visit to the dashboard.
        // The code is handed over in a file, which the present run reads back below.
        std::ofstream(codeFile) << HalvServerDataCache::Insatnce->referralSystemDataContainer.GetReferralCode();
    });
    std::string friendsCode;
    std::ifstream(codeFile) >> friendsCode;
    // Another device, and the same server.
    for (const char* file : {"device_id", "preferences.json", "PlayerData.dat"}) {
        // Without these files the game no longer knows the earlier player, while the rest of the
        // data folder stays. Removing a file that does not exist is no error here.
        std::filesystem::remove(dataFolder.Path() + "/" + file);
    }
    ++options.seed;

    OpenDashboard();
    Do("tap Settings\nwait 0.5");
    EXPECT_TRUE(observe::ShowsText(HalvServerDataCache::Insatnce->referralSystemDataContainer.GetReferralCode()));
    Do("tap Verify\nuntil text \"Please enter code\" 1");
    Redeem("NOSUCH", "Inavalid Referral code");
    // The refused code is cleared from the field, so the next one is not typed onto its end.
    EXPECT_EQ(GameObject::Find("FriendsCode")->Get<InputField>()->GetText(), "");
    Redeem(friendsCode, "Referral code accepted");
    EXPECT_FALSE(Try("tap Verify")["ok"].Bool());
    // Reopening the panel shows that the refusal to verify again outlasts the panel that accepted
    // the code.
    Do("tap Close\nwait 0.1\ntap Settings\nwait 0.5");
    EXPECT_FALSE(Try("tap Verify")["ok"].Bool());

    // Spaces alone count as blank. This is called directly, with no tapping or typing.
    EXPECT_TRUE(ReferralHandler::RefuseIfBlank("   "));
    EXPECT_EQ(ReferralHandler::OnVerifyRefferalCodeFailure(""), "Verification Failed :  Network Error");
}

TEST_F(SettingsJourney, SigningOutFromTheOpenSettingsLeavesNoListenerBehind) {
    OpenDashboard();
    // The settings are still open when the scene changes, so their listener has to go with the
    // scene and not with the Close button.
    Do("tap Settings\nwait 0.5\ntap \"Sign out\"\nwait 0.5\ntap Yes\nuntil scene 2_MainMenu\nwait 0.5");
    EXPECT_TRUE(HalvEventHandler::Handlers(EventID::EVENT_VERIFY_REFERRAL_CODE).IsEmpty());
}

TEST_F(SettingsJourney, StatisticsShowEachFigureAsTheBackendWroteIt) {
    OpenDashboard();
    // A reference into the cache, changed before Profile is opened so that the page is filled from
    // these values.
    ResponsePlayerStats& stats = HalvServerDataCache::Insatnce->GetResponsePlayerStats();
    stats.batting_SixCount = "31";
    stats.season_Batting_SixCount = "";
    Do("tap Profile\nuntil text Statistics 1");
    // The row at index 1 is the one for sixes, so reordering the rows would break this check.
    const auto& sixes = GameObject::Find("PlayerStatsVisual(Clone)")->Get<PlayerStatsVisual>()->rows[1];
    EXPECT_EQ(sixes.career->text, "31");
    EXPECT_EQ(sixes.season->text, "");
}

}  // namespace

}  // namespace brix
