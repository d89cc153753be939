/*
 * Fuzzes the client of a multiplayer match with a script of messages and waits. The constructor
 * taps a wired game through sign-in and matchmaking up to the screen after the toss, and the
 * helper functions build seed scripts from whole balls. Run replays the records in order: the
 * opponent's messages pass through the relay, while the relay's own frames are put straight on the
 * client's link. When the script ends the opponent goes, and the client must reach the dashboard
 * with no engine errors.
 */
#include "fuzz/FuzzTarget.h"
#include "fuzz/WiredGame.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/delivery/tables/DeliveryData.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/room/MatchEventCheck.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "playtest/Observations.h"
#include "support/EngineTest.h"

namespace brix::fuzz {
namespace {

using namespace proto::room;
using namespace MatchKeys;
using enum GameServerClient::EventCodes;

// Run looks for missing bytes first and for kRelay second. A record without bytes is therefore a
// wait whatever its tag, and one with bytes under any tag but kRelay is the opponent's.
enum Tag { kOpponent = 1, kRelay, kWait };
constexpr int kTenths = 10;
// In tenths of a second, 80 in all. Waits are taken modulo this, so the longest is 7.9 s, and a
// wait of exactly 8 s would become none. The seeds stay at 7 s or less.
constexpr int kLongestWait = 8 * kTenths;
// Seconds of game time. After that the remaining waits are skipped, but the messages are still
// delivered.
constexpr double kLongestRun = 90;

using Steps = std::vector<Record>;

Record Say(GameServerClient::EventCodes code, Table values = {}, bool toAll = false) {
    return {kOpponent, Encode(Raise{static_cast<int>(code), toAll, std::move(values)})};
}

// Wait(7) becomes a record with the number 70 and no bytes. Anything finer than a tenth is cut off
// by the cast.
Record Wait(double seconds) {
    return {kWait, std::nullopt, static_cast<std::uint64_t>(seconds * kTenths)};
}

Record Decide(bool isBatting) {
    return Say(READY_TOSS_DECISION, {{kIsBatting, isBatting}, {kIsBowling, !isBatting}, {kBowlerType, 0}});
}

// One ball with the opponent at the bat: he is ready, the delivery comes, he presses, hits, lets
// go and reports the outcome. The ball's number serves as the count of wickets too, so
// BatOneBall(1, ...) opens with one ball bowled and one wicket down.
Steps BatOneBall(int ball, int outcome) {
    return {
        Say(BOTH_READY_DELIVERY, {{kWickets, ball}, {kRuns, 0}, {kBalls, ball}}),
        Wait(7),
        {kOpponent, Encode(Stream{1, {Vec3{0, 1, 9}, Quat{0, 0, 0, 1}}})},
        {kOpponent, Encode(Stream{2, {Vec2{0.5F, 0}}})},
        {kOpponent, Encode(Stream{3, {Vec2{0, 0.5F}}})},
        Say(FIXED_JOYSTICK_DOWN),
        Say(INPUT_UPDATE, {{kShotType, 1}, {kInputState, true}}),
        Say(BATTING_STANCE, {{kStance, 0}}),
        Wait(2),
        Say(BALL3_DATA,
            {{kForce, 20.0F}, {kDirection, Vec3{0, 0.3F, -1}}, {kContactPoint, Vec3{0, 1, 9}}, {kContactQuality, 1}}),
        Say(INPUT_UPDATE, {{kShotType, 1}, {kInputState, false}}),
        Say(FIXED_JOYSTICK_UP),
        Wait(1),
        Say(STUMP_COLLISION, {{kStump, 1}}),
        Say(OUTCOME_UPDATE, {{kOutcome, outcome}}),
        Wait(5)};
}

Steps BowlOneBall() {
    // Taken from the game's own table, so that the script names a delivery the game knows. The
    // table must not be empty, as its first entry is read unchecked.
    const std::string key = DeliveryData::deliveryKeyToAnimIndexDictionary.begin()->first;
    return {Say(READY_DELIVERY), Wait(2), Say(BOWLING_INPUT_DATA, {{kDeliveryKey, key}, {kDeliverySpeed, 1.0F}}),
            Wait(7)};
}

std::string Script(std::initializer_list<Steps> parts) {
    std::string input;
    for (const Steps& part : parts) input += WriteRecords(part);
    return input;
}

/// The input is what the opponent and the relay say from the toss on, which the opponent has won. Then he leaves, and
/// the player must find his way back to the dashboard.
class RoomClientTarget final : public FuzzTarget {
public:
    RoomClientTarget() {
        game.AnswerWith(GatewayReplies(0));
        // The handler may not exist yet while the screens are tapped through, hence the test of
        // the pointer before the call.
        game.TapUntil(
            [] { return MultiplayerMatchHandler::pInstance && MultiplayerMatchHandler::pInstance->IsInRoom(); },
            {"Sign in", "Accept", "Continue", "Close", "Play"});
        HalvServerDataCache::Insatnce->matchMakingInfo.isMaster = false;
        // The player is already in the room, so room_Id is known and the opponent can join by it.
        // He connects before he joins.
        game.relay.OnMessage(opponent, Encode(Connect{}));
        game.relay.OnMessage(opponent, Encode(Join{GlobalVariables::room_Id}));
        game.TapUntil([] { return observe::ScreenName() == "PostTossUI"; }, {});
    }

private:
    std::vector<std::string> Seeds() const override {
        // Messages of the relay's kind with nothing behind them: they go to the client without the
        // relay having sent them, and may contradict what it holds.
        const Steps relayNoise{{kRelay, Encode(Pong{1, 2})},
                               {kRelay, Encode(MasterChanged{2})},
                               {kRelay, Encode(Joined{1, 2, 2})},
                               {kRelay, Encode(Entered{2})},
                               {kRelay, Encode(Streamed{1, 5, {Vec3{}, Quat{}}})}};
        const Steps batsFirst{Decide(true), Decide(false), Wait(7)};
        const Steps bowlsFirst{Decide(false), Decide(false), Wait(7)};
        const Steps inningsBreak{Say(BOWLER_TYPE, {{kBowlerType, 1}}), Wait(7)};
        // The script that scores a four must stay first, because Run checks the score after the
        // first seed.
        return {Script({batsFirst, BatOneBall(0, 4)}), Script({bowlsFirst, BowlOneBall()}),
                Script({batsFirst, BatOneBall(1, kOutcomeWicket), inningsBreak, BowlOneBall()}),
                Script({batsFirst, relayNoise})};
    }

    // A run uses up the match that the constructor set up and ends on the dashboard, so another
    // input would find no toss to start from.
    bool RunsOnce() const override { return true; }

    void Run(const std::string& input) override {
        const double end = game.Game().Elapsed() + kLongestRun;
        for (const Record& step : ReadRecords(input)) {
            if (!step.bytes) {
                // A number of 70 waits 7 s, and 85 waits 0.5 s, since 85 % 80 is 5.
                if (game.Game().Elapsed() < end)
                    game.Game().Wait(static_cast<double>(step.number % kLongestWait) / kTenths);
            } else if (step.tag == kRelay) {
                game.SendOnRoomLink(*step.bytes);
            } else {
                game.relay.OnMessage(opponent, *step.bytes);
            }
        }
        // Shows that the seed still plays a real ball and does not merely pass unnoticed. It is
        // read before the opponent goes, while the match is still there. Other inputs may end with
        // any score.
        Expect(input != Seeds().front() || observe::CurrentScore().runs == 4, "the script has lost its way");
        game.relay.OnGone(opponent);
        game.TapUntil([] { return observe::ScreenName() == "DashboardUi"; }, {"Continue"});
        ExpectNoEngineErrors();
    }

    Listener opponent;
    // Stands before game, which is given its path, so it is created earlier and removed only after
    // the game has ended.
    const TempFolder folder;
    WiredGame game{folder.Path()};
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeRoomClientTarget() {
    return std::make_unique<RoomClientTarget>();
}

}  // namespace brix::fuzz
