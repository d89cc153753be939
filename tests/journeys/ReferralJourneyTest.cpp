/*
 * Walks the friend-referral flow through the game's own screens while the test shapes accounts on
 * the server side. Accounts are edited before Return(), codes are built with the server's CodeFor,
 * and each answer is read off the screen. One more test feeds the statistics container directly,
 * without a game.
 */
#include <gmock/gmock.h>

#include "LeagueJourney.h"
#include "engine/core/Services.h"
#include "engine/device/Device.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/meta/referral/ReferralSystemDataContainer.h"
#include "playtest/Observations.h"
#include "server/gateway/Referrals.h"

namespace brix {
namespace {

using server::referrals::CodeFor;

// Starts as a copy of the current device, so only copying to the clipboard behaves differently.
struct DeviceWithClipboard : Device {
    explicit DeviceWithClipboard(const Device& device) : Device(device) {}
    void CopyToClipboard(std::string_view text) override { clipboard = text; }

    std::string clipboard;
};

class ReferralJourney : public LeagueJourney {
protected:
    void Redeem(int ownersRid, const std::string& answer) {
        Do("tap FriendsCode\ntype " + CodeFor(ownersRid) + "\ntap Verify\nuntil text \"" + answer + "\" 2");
    }
};

TEST_F(ReferralJourney, TheOwnCodeIsSharedAndTheServersRefusalsAreToldApart) {
    constexpr int kInvited = 2, kPopular = 3, kFriend = 4;
    AddRivals(Ladder(3));
    // This account already names the player as its referrer, which is what earns "Friend Already
    // Exists" below.
    Edit([](server::Account& invited) { invited.set_referrer(kMyRid); }, kInvited);
    Edit(
        [](server::Account& popular) {
            // Fifty entries, rids 100 to 149, bring this account to the point where its code is
            // refused for the friend limit.
            for (int i = 0; i < 50; ++i) popular.add_referred()->set_rid(100 + i);
        },
        kPopular);
    Return();
    const auto device = std::make_shared<DeviceWithClipboard>(Device::Current());
    Services::Provide<Device>(device);
    Do("tap Refer\nwait 0.5");
    EXPECT_THAT(device->clipboard, ::testing::HasSubstr("Use Referral Code: " + CodeFor(kMyRid)));

    Do("tap Settings\nwait 0.5");
    Redeem(kMyRid, "Inavalid Referral code");
    Redeem(kInvited, "Friend Already Exists");
    Redeem(kPopular, "Max Friend Limit Reached");

    // Redeemed meanwhile on another device.
    server::Account me = Me();
    // Saved straight to the store, so the running game still offers Verify and the refusal has to
    // come from the server. Only after the next Return() is the button out of reach.
    me.set_referrer(kFriend);
    Store().Save(me);
    Redeem(kFriend, "You Have Already Verified");
    Return();
    Do("tap Settings\nwait 0.5");
    EXPECT_FALSE(Try("tap Verify")["ok"].Bool());
}

TEST_F(ReferralJourney, ThePromptStaysUntilACodeIsAccepted) {
    constexpr int kFriend = 2;
    AddRivals(Ladder(1));
    Return();
    AccountLoginManager::Instance->ShowRefferalPrompt();
    Do("wait 0.5\ntap Verify\nuntil text \"Please enter code\" 1");
    // A refusal must leave the prompt open: the next Redeem types into the same field.
    Redeem(kMyRid, "Inavalid Referral code");
    Redeem(kFriend, "Referral code accepted");
    Do("wait 0.1");
    EXPECT_FALSE(observe::ShowsText("Did a friend invite you?"));
    EXPECT_EQ(Me().referrer(), kFriend);
}

TEST(ReferralStatistics, ThatDoNotParseMeanNotYetReferredOrKeepWhatWasKnown) {
    // A literal null, an object cut off halfway, an array in place of an object, and text where
    // the status should be a number.
    for (const char* unreadable : {"", "null", "{\"is_already", "[1]", R"({"is_already_referred": "yes"})"}) {
        SCOPED_TRACE(unreadable);
        ReferralSystemDataContainer referral;
        referral.ReferralSystemInit("CODE", unreadable, unreadable);
        EXPECT_EQ(referral.GetReferralCode(), "CODE");
        // The status reads inverted: true means not yet referred, so a stored 0 gives true and a
        // stored 1 gives false.
        EXPECT_TRUE(referral.GetReferralStatus());

        // With 1 already known, unreadable statistics must not reset it to 0; the readable ones
        // further down do.
        referral.SetReferralStatus(1);
        referral.ReferralSystemInit("CODE", unreadable, unreadable);
        EXPECT_FALSE(referral.GetReferralStatus());

        referral.ReferralSystemInit("CODE", R"({"is_already_referred": 0, "referred_rids": [{"rid": 7}]})", "");
        EXPECT_TRUE(referral.GetReferralStatus());
        EXPECT_EQ(referral.referralCodeStats.referred_rids.at(0).rid, 7);
    }
}

}  // namespace
}  // namespace brix
