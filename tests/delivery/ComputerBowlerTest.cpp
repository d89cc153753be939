/*
 * Checks how the computer picks its deliveries: difficulty by level, the order of keys in an over,
 * the speed of the run-up under network delay, and the offset that follows a player's progress.
 * The over test drives a DifficultyManager through game events, and the sitting test moves the
 * wall clock and restarts the engine between openings.
 */
#include <set>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/bowler/BowlerAnimLatency.h"
#include "game/delivery/bowler/DifficultyManager.h"
#include "game/delivery/bowler/GameIntelligence.h"
#include "game/delivery/tables/DeliveryData.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/ScoreTracker.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using ComputerBowler = EngineTest;

TEST_F(ComputerBowler, DrawsDifficultiesFromTheLevelsBand) {
    const std::pair<int, std::set<int>> bands[] = {{0, {0}},     {10, {0}},    {11, {1, 2}},    {20, {1, 2}},
                                                   {21, {2, 3}}, {40, {3, 4}}, {41, {4, 5, 6}}, {-1, {4, 5, 6}}};
    for (const auto& [level, expected] : bands) {
        std::set<int> drawn;
        // Equal sets mean that nothing outside the band was drawn and that every value in it came
        // up; at even odds, sixty draws make a missed value very unlikely.
        for (int draw = 0; draw < 60; ++draw) drawn.insert(DifficultyManager::GetDifficultyType(level));
        EXPECT_EQ(drawn, expected) << level;
    }
}

TEST_F(ComputerBowler, BowlsAFixedLevelsOverInOrderEvenAfterShufflingItOnAnother) {
    GameObject::Create("Bowler").Add<DifficultyManager>();
    std::set<int> kinds;
    GlobalVariables::CurrentSelectedLevelIndex = 10;
    for (int over = 0; over < 200; ++over) {
        HalvEventHandler::TriggerEvent(EventID::EVENT_END_OF_OVER);
        kinds.insert(DifficultyManager::bowlerType);
    }
    EXPECT_EQ(kinds.size(), 3U);

    std::vector<std::string> announced;
    HalvEventHandler::AddListener(EventID::EVENT_BALL2_INPUT_RECEIVED, Unowned([&announced](const Payload& key) {
                                      announced.push_back(key.Get<std::string>());
                                  }));
    GlobalVariables::CurrentSelectedLevelIndex = 2;
    HalvEventHandler::TriggerEvent(EventID::EVENT_INNINGS_START);
    for (int ball = 6; ball < 12; ++ball) {
        ScoreTracker::interimOverallBallsCompleted = ball;
        HalvEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY);
        Run(0.55);
    }
    EXPECT_EQ(announced, (std::vector<std::string>{"0_1_51", "0_1_51", "0_1_53", "0_1_53", "0_1_55", "0_1_55"}));
}

TEST_F(ComputerBowler, ReleasesOneRoundTripLater) {
    const AnimationClip runUp{.events = {{"RunupSound", 0.1F}, {"BallRelease", 2.2F}}};
    // From 1 s the release at 2.2 s is 1.2 s away; 120 ms of delay stretches that to 1.32 s, a
    // speed of about 0.909.
    EXPECT_NEAR(1.2F / BowlerAnimLatency::GetAnimSpeedAfterLatency(runUp, 1, 120), 1.32F, 1e-4);
    // With no time left to stretch, or no release event, the speed stays 1.
    EXPECT_EQ(BowlerAnimLatency::GetAnimSpeedAfterLatency(runUp, 2.2F, 0), 1);
    EXPECT_EQ(BowlerAnimLatency::GetAnimSpeedAfterLatency({}, 1, 120), 1);
}

TEST_F(ComputerBowler, OffsetRisesThroughASittingAndFallsForOneWhoIsStuck) {
    const auto open = [this](double hoursLater, int level) -> GameIntelligence& {
        wallClock += hoursLater * 3600;
        Restart();
        auto& intelligence = GameObject::Create("Intelligence").Add<GameIntelligence>();
        intelligence.SetSessionStartLevel(level);
        return intelligence;
    };
    GameIntelligence& first = open(0, 5);
    // The offset stays 0 at first, and a third request in a row for level 6 lowers it to -1.
    for (const auto& [level, offset] : {std::pair{6, 0}, {6, 0}, {6, -1}, {5, 0}, {7, 1}, {10, 2}, {20, 5}}) {
        EXPECT_EQ(first.GetDifficultyOffset(level), offset) << level;
    }
    // Eleven hours after the first opening the start level 5 still counts, not 20; at 13 hours a
    // new sitting begins, although only 2 have passed since the last opening.
    EXPECT_EQ(open(11, 20).GetDifficultyOffset(21), 5) << "still the same sitting";
    EXPECT_EQ(open(2, 21).GetDifficultyOffset(22), 0);
}

}  // namespace
}  // namespace brix
