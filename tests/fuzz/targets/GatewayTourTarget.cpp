/*
 * Drives the whole game through sign-in and the dashboard's screens while the gateway repeats the
 * replies in the input. The constructor brings the game as far as the sign-in button, and Run then
 * swaps in the input's replies and taps its way on. The game is a member and is not rebuilt
 * between inputs, so a target object serves for one run.
 */
#include "fuzz/FuzzTarget.h"
#include "fuzz/WiredGame.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "server/gateway/Calendar.h"
#include "support/EngineTest.h"

namespace brix::fuzz {
namespace {

using server::Calendar;

/// The input is the gateway's replies to a player who signs in and then looks at all that the dashboard shows of them.
class GatewayTourTarget final : public FuzzTarget {
public:
    GatewayTourTarget() {
        for (const auto idleSeconds : {std::int64_t{0}, Calendar::kWeek, Calendar::kWeeksInSeason * Calendar::kWeek}) {
            seeds.push_back(WriteRecords(GatewayReplies(static_cast<int>(idleSeconds))));
        }
        game.AnswerWith(ReadRecords(seeds.front()));
        // The empty list taps nothing and just lets time pass until the button can be reached.
        game.TapUntil([] { return CanTap("Sign in"); }, {});
    }

private:
    std::vector<std::string> Seeds() const override { return seeds; }
    bool RunsOnce() const override { return true; }

    void Run(const std::string& input) override {
        game.AnswerWith(ReadRecords(input));
        // Mutated replies may lead to the update prompt instead of the game, so that counts as an
        // arrival too.
        game.TapUntil([] { return HasStarted() || CanTap("Update"); },
                      {"Play Career", "Play Offline", "Sign in", "Accept"});
        for (const auto place : {"Collect", "Leaderboard", "Top 10", "Field", "Profile", "Refer", "Play"}) {
            ClosePopups();
            // The result is ignored, because a mutated reply may leave a place out of reach and
            // the tour then moves on.
            game.TapAny({place});
        }
        game.Game().Wait(kLookAtOpponent);
        Expect(input != seeds.front() || HalvServerDataCache::Insatnce->matchMakingInfo.opponentName == "Rival",
               "the tour has lost its way");
        ExpectNoEngineErrors();
    }

    void ClosePopups() {
        // The limit ends the loop even if a button stays within reach after it was tapped.
        for (int left = kMostPopups; left > 0 && game.TapAny({"Claim", "Continue", "Done", "Close", "Back"});) --left;
    }

    static constexpr int kMostPopups = 6;
    static constexpr double kLookAtOpponent = 3;

    std::vector<std::string> seeds;
    const google::protobuf::LogSilencer silencer;
    const TempFolder folder;
    // Stands after folder, whose path it needs when it is built.
    WiredGame game{folder.Path()};
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeGatewayTourTarget() {
    return std::make_unique<GatewayTourTarget>();
}

}  // namespace brix::fuzz
