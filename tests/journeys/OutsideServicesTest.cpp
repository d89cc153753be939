/*
 * Checks what the game passes on to analytics, advertising, notifications, toasts and deep links.
 * Much of it is read back from files in the data folder: analytics.jsonl has a record for each
 * event and sink, people.json the player's properties, and notifications.json the notices still
 * pending. Start brings a run to the point where the outside services have been initialised. The
 * tests of a failing kit put their own FirebaseKit in place between Game() and the first command,
 * so that the start-up meets it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Journey.h"
#include "engine/core/Services.h"
#include "engine/kits/AnalyticsKits.h"
#include "engine/scene/Scenes.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/meta/economy/LivesManager.h"
#include "game/services/ads/GenericAdManager2.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/android/ToastManager.h"
#include "game/services/startup/BranchManager.h"
#include "game/services/startup/ThirdPartyInitializer.h"
#include "playtest/Observations.h"

namespace brix {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using json = nlohmann::ordered_json;
using Events = AllAnalyticsManager;

constexpr int kDay = 86'400;

class OutsideServices : public Journey {
protected:
    OutsideServices() {
        // Far from Greenwich, where mixing local and Unix time would show.
        setenv("TZ", "UTC-11", 1);
        // POSIX counts the offset westwards, so UTC-11 is eleven hours ahead of Greenwich: this is
        // 08:00 there.
        options.startClock = 1'800'000'000;  // 19:00 local.
    }

    // Fails when the services take longer than that many seconds of game time.
    void Start(int seconds = 15) {
        Do("until event EVENT_ON_THIRD_PARTY_INITIALIZE_COMPLETE " + std::to_string(seconds) + "\nwait 1");
    }

    /// Whether that event has come since the start.
    bool HasHappened(std::string_view event) {
        return std::ranges::any_of(Game().Events().All(), [event](const auto& entry) { return entry.name == event; });
    }

    /// The parameters of each such event so far.
    std::vector<json> Sent(const std::string& event, const std::string& sink = "mixpanel") const {
        // Reads the whole file each time, and the file outlives a run, so the counts include
        // earlier runs in the same folder. A line that is not JSON makes the parser throw.
        std::vector<json> found;
        std::ifstream file(dataFolder.Path() + "/analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            const json entry = json::parse(line);
            if (entry["sink"] == sink && entry["event"] == event) found.push_back(entry["params"]);
        }
        return found;
    }

    json Read(const std::string& file) const { return json::parse(std::ifstream(dataFolder.Path() + "/" + file)); }

    // Each call takes the events since the last one, so a test sees just the video shown in
    // between. The nine letters of the prefix are dropped: EVENT_AD_IMPRESSION_SUCCESS gives
    // IMPRESSION_SUCCESS.
    std::vector<std::string> AdEvents() {
        std::vector<std::string> names;
        for (const Json& event : Do("events")["events"].Items()) {
            if (event["name"].String().starts_with("EVENT_AD_")) names.push_back(event["name"].String().substr(9));
        }
        return names;
    }

    void ShowVideo(AdLocationsRewarded placement) {
        GenericAdManager2::Instance->currentPlacement = placement;
        GenericAdManager2::Instance->ShowRewardedAd(placement, RewardTypes::NONE);
        // Brings the video up but not to its end, so that the caller can let it run, close it or
        // cut the network.
        Do("wait 1");
    }
};

TEST_F(OutsideServices, EventsReachBothSinksInsideTheCommonParameters) {
    Start();
    Events::RecordLevelClick(7);
    for (const char* sink : {"firebase", "mixpanel"}) {
        EXPECT_EQ(Sent("session_started", sink).size(), 1U);
        EXPECT_EQ(Sent("install", sink).size(), 1U);
        const json click = Sent("level_click", sink).at(0);
        std::vector<std::string> names;
        // An ordered_json keeps the keys as they stand in the file, so this checks their order
        // too: the event's own "level" lies between the common ones. The plain json type would
        // sort them.
        for (const auto& item : click.items()) names.push_back(item.key());
        EXPECT_THAT(names, ElementsAre("deviceId", "session_id", "session_duration", "counter", "day_since_install",
                                       "level", "coin", "energy"));
        EXPECT_EQ(click["level"], 7);
        EXPECT_EQ(click["coin"], 100);
    }
}

TEST_F(OutsideServices, APauseEndsOneSessionAndAResumeStartsAnother) {
    Start();
    // The clock moves on by 47 hours. That is two dates later but only one whole day, hence the 1
    // for day_since_install below.
    Do("minimise\nclock " + std::to_string(2 * kDay - 3600) + "\nrestore\nwait 0.1");
    EXPECT_EQ(Sent("session_ended").size(), 1U);
    const auto starts = Sent("session_started");
    ASSERT_EQ(starts.size(), 2U);
    EXPECT_NE(starts[0]["session_id"], starts[1]["session_id"]);
    // The counter begins again with the new session instead of running on.
    EXPECT_EQ(starts[1]["counter"], 1);

    Quit();
    Start();
    // The second run finds the installation already recorded and does not report it again.
    EXPECT_EQ(Sent("install").size(), 1U);
    EXPECT_EQ(Sent("session_started").back()["day_since_install"], 1);
    EXPECT_EQ(Read("people.json")["properties"]["total_sessions_started"], 2);
}

TEST_F(OutsideServices, ARecordThatAFullDiskCutShortSpoilsOnlyItself) {
    const std::string path = dataFolder.Path() + "/analytics.jsonl";
    const std::string cut = R"({"sink": "mixpanel", "event": "session_ended", "par)";
    // The cut record has no line break after it, as when a write stops halfway. The file is closed
    // at the end of this statement, before the game opens it.
    std::ofstream(path) << R"({"sink": "mixpanel", "event": "install", "params": {}})" << '\n' << cut;
    Start();
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_GT(lines.size(), 3U);
    // The old fragment must stay exactly as it was. A game that wrote straight on would have
    // joined its first record to it and spoilt both.
    EXPECT_EQ(lines[1], cut);
    lines.erase(lines.begin() + 1);
    for (const std::string& line : lines) EXPECT_TRUE(json::accept(line)) << line;
}

// A kit with one of three faults: it answers at once with a reason, throws before it answers, or
// keeps the callback and says nothing until ComeUp. An event that reaches it before ComeUp fails
// the test, so the game has to hold events back while it waits.
struct BrokenFirebase : FirebaseKit {
    enum class Fault { Refuses, Throws, StaysSilent };
    explicit BrokenFirebase(Fault fault) : fault(fault) {}

    void CheckDependencies(Action<const std::string&> done) override {
        if (fault == Fault::Throws) throw std::runtime_error("no services");
        if (fault == Fault::Refuses) done("outdated");
        answer = done;
    }
    /// For a silent kit that was only slow.
    void ComeUp() {
        isReady = true;
        answer("");
    }
    void LogEvent(const std::string& name, const AnalyticsParameters&) override {
        if (!isReady) ADD_FAILURE() << "it is not ready";
        logged.push_back(name);
    }

    Fault fault;
    Action<const std::string&> answer;
    bool isReady = false;
    std::vector<std::string> logged;
};

TEST_F(OutsideServices, AKitThatFailsDoesNotHoldUpTheStart) {
    using enum BrokenFirebase::Fault;
    for (const auto fault : {Refuses, Throws, StaysSilent}) {
        Game();
        Services::Provide<FirebaseKit>(std::make_shared<BrokenFirebase>(fault));
        // A kit that has said no is not waited for; a silent one is given up only when a slow one would have come.
        Start(fault == StaysSilent ? 60 : 3);
        Quit();
    }
    // These are the records of the other sink, which must get a session from each of the three
    // runs although Firebase never came up.
    EXPECT_EQ(Sent("session_started").size(), 3U);
}

TEST_F(OutsideServices, AKitThatIsSlowToComeUpIsWaitedForShortOfAFullBar) {
    const auto kit = std::make_shared<BrokenFirebase>(BrokenFirebase::Fault::StaysSilent);
    Game();
    Services::Provide<FirebaseKit>(kit);
    Do("until text Skip\ntap Skip\nwait 20");
    // After 20 seconds the game is still waiting: loading is not done, no session has been sent
    // even to the other sink, and the bar shows a percentage below 100.
    EXPECT_FALSE(HasHappened("EVENT_ON_THIRD_PARTY_INITIALIZE_COMPLETE"));
    EXPECT_FALSE(HasHappened("EVENT_TRIGGER_LOADING_DONE"));
    EXPECT_THAT(Sent("session_started"), IsEmpty());
    EXPECT_TRUE(observe::ShowsText("%"));
    EXPECT_FALSE(observe::ShowsText("100%"));

    kit->ComeUp();
    Do("until event EVENT_ON_THIRD_PARTY_INITIALIZE_COMPLETE 1\nuntil text Accept 15");
    // The session's start was held back, not lost: it reaches the kit late, and the other sink
    // gets it once.
    EXPECT_THAT(kit->logged, Contains("session_started"));
    EXPECT_EQ(Sent("session_started").size(), 1U);
}

// The key "17d:2" is made of the delivery's last number, a letter for the shot and a count. The
// cut comes before the match is tapped and must not appear. PullDrives and Drives share the letter
// d and make the 2.
TEST_F(OutsideServices, TheShotMapHoldsOnlyItsOwnMatch) {
    Start();
    const auto play = [](ShotType shot, int outcome, bool isBowled) {
        Events::SetCurrentDeliveryType("0_1_17");
        if (shot != ShotType::None) Events::SetCurrentShotTypeCode(shot);
        Events::UpdateMatchEndEventOutcome(outcome, isBowled);
    };
    play(ShotType::Cuts, 4, false);
    Events::RecordMatchPlayTapped(1);
    play(ShotType::PullDrives, 6, false);
    play(ShotType::Drives, 10, false);
    // The same outcome, 10, is a connection in the line before and a miss here, so it is isBowled
    // that decides.
    play(ShotType::Pulls, 10, true);
    // No shot is set for this ball, and the one before must not carry over: that would give 17p:2
    // instead of 17p:1 and 17n:1.
    play(ShotType::None, 0, false);
    Events::RecordMatchCompleted(1, true, 3);

    const json shots = Sent("match_completed_set4").at(0);
    EXPECT_EQ(shots["connections"], "17d:2");
    EXPECT_EQ(shots["misses"], "17p:1-17n:1");
}

TEST_F(OutsideServices, AVideoIsWatchedClosedOrFails) {
    Start();
    Events::RecordSavewicketImpression();
    ShowVideo(AdLocationsRewarded::save_wicket);
    Do("wait 5");
    EXPECT_THAT(AdEvents(),
                ElementsAre("IMPRESSION_SUCCESS", "SAVE_WICKET_REWARDED", "SAVE_WICKET_REWARDED_VIDEO_CLOSED"));

    ShowVideo(AdLocationsRewarded::save_wicket);
    // Closed early, the video brings the closing event but no reward.
    Do("tap \"Close video\"\nwait 5");
    EXPECT_THAT(AdEvents(), ElementsAre("IMPRESSION_SUCCESS", "SAVE_WICKET_REWARDED_VIDEO_CLOSED"));

    // An arming whose video never came must not claim the next one.
    Events::RecordSavewicketImpression();
    Events::RecordOutOfEnergyImpression();
    ShowVideo(AdLocationsRewarded::extra_life);
    Do("wait 5");
    EXPECT_THAT(AdEvents(), ElementsAre("IMPRESSION_SUCCESS", "EXTRA_LIFE_REWARDED"));
    // Three videos but two impressions: the second video had no impression recorded before it, so
    // it sent none.
    ASSERT_EQ(Sent("ad_impression").size(), 2U);
    EXPECT_EQ(Sent("ad_impression")[1]["ad_placement"], "extra_life");

    ShowVideo(AdLocationsRewarded::save_wicket);
    // The network goes while the video is up, so its impression has already counted when the
    // failure comes.
    Do("network off\nwait 5");
    EXPECT_THAT(AdEvents(), ElementsAre("IMPRESSION_SUCCESS", "SAVE_WICKET_REWARDED_VIDEO_NOT_AVAILABLE"));
    EXPECT_EQ(Sent("no_ads_available").at(0)["ad_placement"], "save_wicket");

    ToastManager::ShowToastToUser(ToastMessageType::INTERNET_NOT_AVAILABLE);
    Do("until text \"Connect to internet\" 1");
}

TEST_F(OutsideServices, NotificationsArePendingOnlyWhileAway) {
    // Seconds from now until that notice is due, or -1 when it is not scheduled.
    const auto due = [this](int id) {
        const json file = Read("notifications.json");
        for (const json& notice : file["scheduled"]) {
            if (notice["id"] == id) return notice["deliveryTime"].get<double>() - Game().WallClock();
        }
        return -1.0;
    };
    Start();
    Do("minimise");
    // From 19:00 to noon is 17 hours. The tolerance takes in the seconds that the start has used.
    EXPECT_NEAR(due(1), 17 * 3600, 70) << "at noon, as it is too late for today";
    EXPECT_EQ(due(10), -1) << "no life comes back before the welcome pack";
    Do("restore");
    // Coming back clears the notices that were scheduled on leaving.
    EXPECT_THAT(Read("notifications.json")["scheduled"], IsEmpty());

    PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefKeys::IsRewardCollected, 1);
    LivesManager::Instance()->UpdateReward();
    for (int i = 0; i < 3; ++i) LivesManager::Instance()->looseOneLife();
    Do("wait 50\nminimise");
    // Three lives at 600 seconds each, less the 50 already waited, plus 60, makes 1810 seconds
    // from now.
    EXPECT_NEAR(due(10), 3 * 600 - 50 + 60, 2);
}

TEST_F(OutsideServices, OnlyTheFirstLinkOfAnInstallationIsReported) {
    Start();
    // Text that cannot be parsed must neither throw nor use up the one report, which goes to the
    // next call. The third call comes too late.
    BranchManager::CallbackWithBranchUniversalObject("not JSON", "");
    BranchManager::CallbackWithBranchUniversalObject(R"({"~campaign": "a&b+c", "+first": true})", "");
    BranchManager::CallbackWithBranchUniversalObject(R"({"other": 1})", "");
    ASSERT_EQ(Sent("branch_event").size(), 1U);
    // The & and the + are dropped from the value, and in people.json the + from the key; there the
    // boolean becomes the text "true".
    EXPECT_EQ(Sent("branch_event")[0]["campaign"], "abc");
    EXPECT_EQ(Read("people.json")["properties"]["first"], "true");

    for (int call = 0; call < 3; ++call) AnalyticsManager::instance->RecordABEvent();
    // Three calls give two records.
    ASSERT_EQ(Sent("test_cohort_joystick").size(), 2U);
    // The space at the end belongs to the key as it is sent; a lookup without it finds nothing.
    EXPECT_EQ(Sent("test_cohort_joystick")[0]["cohort "], "b");

    Scenes::FindComponent<ThirdPartyInitializer>()->InitRemoteConfig();
    Do("wait 0.2");
    EXPECT_FALSE(HalvaneConfig::USE_SINGLE_JOYSTICK);
}

}  // namespace
}  // namespace brix
