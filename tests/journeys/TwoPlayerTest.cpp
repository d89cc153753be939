#include <gmock/gmock.h>

#include <optional>

#include "Program.h"
#include "engine/core/Json.h"
#include "support/EngineTest.h"
#include "support/SavedGame.h"

namespace brix {
namespace {

/// Times the wall clock. The games' time-outs shrink with it, so it leaves room for a busy machine.
constexpr char kSpeed[] = "3";

/// A game in a process of its own, whose player has just opened two-player matches.
class Phone {
public:
    Phone(std::string name, std::string seed, std::string server)
        : arguments{PLAYTEST_PROGRAM, "--profile", name,   "--seed",  seed,  "--data-dir",
                    folder.Path(),    "--server",  server, "--speed", kSpeed} {
        SaveGameWithMultiplayerOpen(folder.Path());
        Restart();
    }

    void Kill() { game.reset(); }
    void Restart() { game.emplace(arguments); }

    void Begin(std::string_view command) { game->WriteLine(command); }
    /// The answer to the oldest command. One that fails ends the test.
    Json Finish() {
        const Json answer = Json::Parse(game->ReadLine());
        if (!answer["ok"].Bool()) throw std::runtime_error(answer["error"].String());
        return answer;
    }
    Json Do(std::initializer_list<std::string_view> commands) {
        std::optional<Json> answer;
        for (const std::string_view command : commands) {
            Begin(command);
            answer = Finish();
        }
        return *answer;
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Json& node : Do({"ui"})["nodes"].Items()) {
            if (!node["control"].Bool()) texts.push_back(node["text"].String());
        }
        return texts;
    }
    std::string TextAfter(std::string_view caption) {
        const auto texts = Texts();
        return texts.at(std::ranges::find(texts, caption) - texts.begin() + 1);
    }
    int RewardsWaiting() { return static_cast<int>(std::ranges::count(Texts(), "Collect")); }

private:
    TempFolder folder;
    std::vector<std::string> arguments;
    std::optional<Program> game;
};

class TwoPlayers : public ::testing::Test {
protected:
    std::string Address() const {
        const std::string greeting = server.ReadLine();
        return greeting.substr(greeting.rfind(' ') + 1);
    }

    TempFolder serverFolder;
    Program server{{SERVER_PROGRAM, "--listen", "127.0.0.1:0", "--data-dir", serverFolder.Path()}};
    std::string address = Address();
    Phone asha{"Asha", "1", address};
    Phone ben{"Ben", "2", address};
};

int TrophiesFor(const Json& match) {
    const int lead = match["runs"].Int() - match["opponentRuns"].Int();
    EXPECT_EQ(match["result"].String(), lead > 0 ? "win" : (lead == 0 ? "draw" : "loss"));
    return lead > 0 ? 2 : (lead == 0 ? 1 : 0);
}

TEST_F(TwoPlayers, AgreeOnAMatchAndKeepWhatTheyEarnedInIt) {
    // Unequal players, so that a score which changed sides would show.
    ben.Do({"autoplay novice"});
    asha.Begin("match");
    ben.Begin("match");
    const Json hers = asha.Finish();
    const Json his = ben.Finish();
    EXPECT_EQ(hers["runs"].Int(), his["opponentRuns"].Int());
    EXPECT_EQ(hers["opponentRuns"].Int(), his["runs"].Int());
    EXPECT_GT(hers["runs"].Int(), 0);

    asha.Begin("wait 5");
    ben.Do({"wait 5"});
    asha.Finish();
    EXPECT_EQ(ben.TextAfter("Ben"), std::to_string(TrophiesFor(his)));
    EXPECT_EQ(asha.TextAfter("Asha"), std::to_string(TrophiesFor(hers)));
    EXPECT_EQ(ben.Do({"state"})["errors"].Int(), 0);

    // The first quest of every day is to complete a match, for 2 trophies.
    const int waiting = asha.RewardsWaiting();
    const std::string trophies = std::to_string(TrophiesFor(hers) + 2);
    asha.Do({"tap Quest1"});
    EXPECT_EQ(asha.TextAfter("Asha"), trophies);
    EXPECT_EQ(asha.Do({"wait 1", "state"})["errors"].Int(), 0);

    // What a new process shows can only have come from the server. Its coach has to finish his tour first.
    asha.Restart();
    asha.Do({"until text \"go back\" 90", "wait 1", "tap Back", "until text \"another match\"", "wait 1", "tap Play",
             "wait 1", "tap Back", "wait 3", "tap Quest1"});
    EXPECT_EQ(asha.TextAfter("Asha"), trophies);
    EXPECT_EQ(asha.RewardsWaiting(), waiting - 1);
    asha.Do({"tap Profile", "wait 1"});
    EXPECT_EQ(asha.TextAfter("Runs scored"), std::to_string(hers["runs"].Int()));
    EXPECT_EQ(asha.TextAfter("Matches played"), "1");
}

TEST_F(TwoPlayers, ThePlayerWhoStaysWinsAndCanPlayAgain) {
    asha.Begin("match");
    ben.Do({"until text \"Sign in\"", "wait 1", "tap \"Sign in\"", "until screen Home", "wait 8", "tap Multiplayer",
            "until text \"real opponent\"", "wait 1", "tap Play", "until event EVENT_END_OF_DELIVERY 120"});
    ben.Kill();
    EXPECT_EQ(asha.Finish()["result"].String(), "win");

    ben.Restart();
    asha.Begin("match");
    ben.Begin("match");
    EXPECT_EQ(asha.Finish()["opponentRuns"].Int(), ben.Finish()["runs"].Int());
    EXPECT_EQ(asha.Do({"state"})["errors"].Int(), 0);
}

}  // namespace
}  // namespace brix
