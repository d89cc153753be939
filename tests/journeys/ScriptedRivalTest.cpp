/*
 * Plays the real game against an opponent who sends nonsense or vanishes. The first test lets a
 * random talker speak through the seated rival on every frame and checks the player's innings by
 * its events and score. The second removes the rival at many moments between the toss and the
 * first balls and expects the player back at the dashboard. Both share the fixture's optional
 * rival, who exists only between FindRival() and his reset or replacement.
 */
#include <gmock/gmock.h>

#include <limits>
#include <random>

#include "Duel.h"
#include "LeagueJourney.h"
#include "ScriptedRival.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/tables/DeliveryData.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/state/BallOutcome.h"
#include "game/match/cycle/GameOverTracker.h"
#include "game/match/room/MatchEventCheck.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "playtest/Observations.h"

namespace brix {
namespace {

namespace room = proto::room;
using namespace MatchKeys;
using enum EventID;

/// Says anything at any time: events of every code whose values are mostly plausible, streams and hand-overs.
class Heckler {
public:
    // The draws are made in turn, so about 5% are hand-overs, 9.5% streams and the remaining 85.5%
    // raised events.
    room::Message Next() {
        if (OneIn(20)) return room::HandOver{Upto(2)};
        if (OneIn(10)) return room::Stream{Upto(4), OneIn(2) ? std::vector{Junk()} : std::vector{Junk(), Junk()}};
        // Upto(16) - 1 runs from -1 to 15, so a negative code is tried too.
        return room::Raise{Upto(16) - 1, OneIn(2), OneIn(10) ? Junk() : EveryField()};
    }

private:
    room::Value EveryField() {
        const auto& deliveries = DeliveryData::deliveryKeyToAnimIndexDictionary;
        room::Table fields{
            {kWickets, Upto(2)},
            {kRuns, Upto(36)},
            {kBalls, Upto(6)},
            {kDeliveryKey, std::next(deliveries.begin(), Upto(static_cast<int>(deliveries.size()) - 1))->first},
            {kDeliverySpeed, OneIn(4) ? std::abs(Number()) : 1.5F},
            {kForce, Number()},
            {kDirection, room::Vec3{Number(), Number(), Number()}},
            {kContactPoint, room::Vec3{Number(), Number(), Number()}},
            {kContactQuality, Upto(2)},
            {kOutcome, Upto(10)},
            {kBowlerType, Upto(1)},
            {kShotType, Upto(5)},
            {kInputState, OneIn(2)},
            {kIsBatting, OneIn(2)},
            {kIsBowling, OneIn(2)},
            {kStance, Upto(1)},
            {kStump, Upto(3)},
        };
        for (room::Entry& field : fields) {
            // With 17 fields and odds of 1 in 15, a table carries about one junk value on average,
            // leaving the others plausible enough to get past a first check.
            if (OneIn(15)) field.value = Junk();
        }
        // One table in four also lacks a field, so a missing key is tried as well as a wrong
        // value.
        if (OneIn(4)) fields.erase(fields.begin() + Upto(static_cast<int>(fields.size()) - 1));
        return fields;
    }

    // Covers an empty value, wrong types and extreme numbers, for a reader that expects one
    // particular type.
    room::Value Junk() {
        const room::Value values[] = {{},
                                      true,
                                      -1,
                                      std::numeric_limits<int>::max(),
                                      Number(),
                                      std::string("junk"),
                                      room::Table{},
                                      room::Vec2{Number(), Number()},
                                      room::Vec3{Number(), Number(), Number()},
                                      room::Quat{Number(), Number(), Number(), Number()}};
        return values[Upto(std::size(values) - 1)];
    }

    float Number() {
        using Limits = std::numeric_limits<float>;
        // Zero is listed twice among the twelve, so it comes up one time in six.
        constexpr float kNumbers[] = {
            0, 0, 1e-30F, 0.3F, -0.5F, 1, -1, 9, 1e6F, -1e6F, Limits::infinity(), Limits::quiet_NaN()};
        return kNumbers[Upto(std::size(kNumbers) - 1)];
    }

    // The bound is included: Upto(2) gives 0, 1 or 2. It must not be -1, which would divide by
    // zero.
    int Upto(int most) { return static_cast<int>(random() % (most + 1)); }
    bool OneIn(int times) { return Upto(times - 1) == 0; }

    // Default-seeded, so the sequence of draws is the same in each run.
    std::mt19937 random;
};

/// The real game at its dashboard, against an opponent who is no game at all.
class AgainstAScriptedRival : public LeagueJourney, public Object {
protected:
    AgainstAScriptedRival() {
        SetStep(MvpTutorialStep::Step8);
        AddRivals({{"Rival"}});
        Return();
    }

    // emplace destroys a previous rival before the new one connects, so a loop may call this
    // without a reset.
    void FindRival() { rival.emplace(Game(), kMyRid + 1); }

    std::optional<ScriptedRival> rival;

private:
    void TearDown() override { rival.reset(); }
};

TEST_F(AgainstAScriptedRival, WhateverHeSaysThePlayersInningsIsPlayedBallByBallAndScoredByTheBat) {
    const std::map<EventID, char> letters = {{EVENT_BOTH_READY_DELIVERY, 'c'},
                                             {EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT, 'b'},
                                             {EVENT_OUTCOME_UPDATE, 'o'},
                                             {EVENT_END_OF_DELIVERY, 'e'}};
    std::string innings;  // a ball is called, bowled, has its outcome and ends
    observe::Score score{};
    HalvEventHandler::Observers().Add(this, [&](EventID id, const Payload& payload) {
        // Events of the rival's innings are ignored; only the player's batting is recorded.
        if (!GlobalVariables::IsLocalPlayerBatting || !letters.contains(id)) return;
        innings += letters.at(id);
        if (id == EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT) {
            // As a ball is bowled, the score on show must equal the sum of the outcomes before it.
            const observe::Score shown = observe::CurrentScore();
            EXPECT_EQ(std::tie(shown.runs, shown.wickets, shown.balls),
                      std::tie(score.runs, score.wickets, score.balls));
        } else if (id == EVENT_OUTCOME_UPDATE) {
            const int outcome = payload[kOutcome].Get<int>();
            // An outcome is the number of runs unless it is the wicket code, which must not be
            // added to them. Outcomes of 4, a wicket and 1 give 5 runs, 1 wicket and 3 balls.
            outcome == kOutcomeWicket ? ++score.wickets : score.runs += outcome;
            ++score.balls;
        }
    });
    Heckler heckler;
    Game().beforeFrame.Add(this, [&] {
        // Three messages a frame, but only once he is seated, which includes having heard
        // something in the room.
        for (int i = 0; i < 3 && rival && rival->IsSeated(); ++i) rival->Say(heckler.Next());
    });

    for (int match = 0; match < (IsLongRun() ? 100 : 6) && !HasFailure(); ++match) {
        SCOPED_TRACE(match);
        // The observer holds both by reference, so they are cleared before the next rival can
        // start a match.
        innings.clear();
        score = {};
        FindRival();
        EXPECT_EQ(Do("match")["runs"].Int(), score.runs);
        // The whole string has to match: two balls read "cboecboe", and a repeated, missing or
        // reordered event fails.
        EXPECT_THAT(innings, ::testing::MatchesRegex("(cboe){1,6}"));
    }
}

TEST_F(AgainstAScriptedRival, WhicheverMomentOfTheEntryHeLeavesAtThePlayerGetsBackToTheDashboard) {
    // The player's choice of bowler makes itself after 10 s; the first ball is due about 5 s later.
    const auto stepAfter = [this](double moment) {
        // Steps of 0.4 lead from 6.5 to 12.9, which falls inside this window; from there the test
        // advances by single frames until 13.4.
        const bool isSceneArriving = moment > 12.8 && moment < 13.4;
        return IsLongRun() || isSceneArriving ? options.frame : 0.4;
    };
    for (double moment = 6.5; moment < 15; moment += stepAfter(moment)) {
        SCOPED_TRACE(moment);
        FindRival();
        Do("match until screen PostTossUI");
        rival->Say(room::Raise{static_cast<int>(GameServerClient::EventCodes::READY_TOSS_DECISION), false,
                               room::Table{{kIsBatting, true}, {kIsBowling, false}, {kBowlerType, 0}}});
        // The toss winner's choice comes half a second later than the loser's, so count from the choice once it is
        // made.
        constexpr double kChoiceMade = 10.5;
        // Up to 11.5 the wait counts from the PostTossUI screen. Later moments count from "GET
        // READY": 11.7 becomes a wait of 1.2 s after that text.
        const bool hasChosen = moment > kChoiceMade + 1;
        if (hasChosen) Do("until text \"GET READY\"");
        Game().Wait(hasChosen ? moment - kChoiceMade : moment);
        rival.reset();
        Game().Wait(6);
        ASSERT_THAT(observe::ScreenName(), ::testing::AnyOf("GameOver", "DashboardUi"));
        // Either the match was given up on the way in, or it counts as won because the opponent
        // left.
        ASSERT_TRUE(observe::ScreenName() == "DashboardUi" || GameOverTracker::gameResult == GameResult::WIN);
        Do("match until screen DashboardUi\nwait 3");
        // Reaching the dashboard is not enough: a loading screen left active would still fail.
        ASSERT_FALSE(LoadingScreenUi::Instance->gameObject->IsActiveSelf());
    }
}

}  // namespace
}  // namespace brix
