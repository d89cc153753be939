#include <gmock/gmock.h>

#include "LeagueJourney.h"
#include "engine/core/Services.h"
#include "engine/device/Device.h"
#include "server/gateway/Referrals.h"

namespace brix {
namespace {

using server::referrals::CodeFor;

struct DeviceWithClipboard : Device {
    explicit DeviceWithClipboard(const Device& device) : Device(device) {}
    void CopyToClipboard(std::string_view text) override { clipboard = text; }

    std::string clipboard;
};

class Referrals : public LeagueJourney {
protected:
    void Redeem(int ownersRid, const std::string& answer) {
        Do("tap FriendsCode\ntype " + CodeFor(ownersRid) + "\ntap Verify\nuntil text \"" + answer + "\" 2");
    }
};

TEST_F(Referrals, TheOwnCodeIsSharedAndTheServersRefusalsAreToldApart) {
    constexpr int kInvited = 2, kPopular = 3, kFriend = 4;
    AddRivals(Ladder(3));
    Edit([](server::Account& invited) { invited.set_referrer(kMyRid); }, kInvited);
    Edit(
        [](server::Account& popular) {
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
    me.set_referrer(kFriend);
    Store().Save(me);
    Redeem(kFriend, "You Have Already Verified");
    Return();
    Do("tap Settings\nwait 0.5");
    EXPECT_FALSE(Try("tap Verify")["ok"].Bool());
}

}  // namespace
}  // namespace brix
