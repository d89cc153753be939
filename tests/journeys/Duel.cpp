/*
 * Puts two phones on one server and plays both sides of a match from a single test. A command is
 * begun on both phones before either is finished, because in a match each side may have to wait
 * for the other. What the two then report is compared crosswise.
 */
#include "Duel.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace brix {
namespace {

std::vector<int> TakeOutcomes(Phone& phone) {
    std::vector<int> outcomes;
    for (const Json& ball : phone.TakeEvents("EVENT_OUTCOME_UPDATE")) outcomes.push_back(ball["Outcome"].Int());
    return outcomes;
}

std::string ResultOf(int lead) {
    return lead > 0 ? "win" : (lead == 0 ? "draw" : "loss");
}

}  // namespace

bool IsLongRun() {
    return std::getenv("BRIX_LONG_RUN") != nullptr;
}

// The phones use `server.address`, so `server` must stay declared before them. Seed 0 gives the
// phones 1 and 2, seed 1 gives 3 and 4: no two duels share one.
Duel::Duel(Proxy::Line line, unsigned seed, int speed)
    : speed(speed),
      asha("Asha", 2 * seed + 1, server.address, line, speed),
      ben("Ben", 2 * seed + 2, server.address, line, speed) {}

void Duel::RestartServer() {
    server.Restart();
    for (Phone* phone : {&asha, &ben}) phone->Line().SetServer(server.address);
}

void Duel::Together(std::string_view command) {
    for (Phone* phone : {&asha, &ben}) phone->Begin(command);
    for (Phone* phone : {&asha, &ben}) phone->Finish();
}

void Duel::GoToDashboard() {
    Together("match until scene 5_MultiplayerDashboard");
    Together("wait 1");
}

void Duel::PlayMatch() {
    Together("events");
    for (Phone* phone : {&asha, &ben}) phone->Begin("match");
    const Json hers = asha.Finish();
    const Json his = ben.Finish();
    // At 30 to 24 the lead is 6, so hers must read "win" and his, from -6, "loss"; at 0 both read
    // "draw".
    const int lead = hers["runs"].Int() - his["runs"].Int();
    fmt::print("played: {} to {}\n", hers["runs"].Int(), his["runs"].Int());

    EXPECT_EQ(hers["runs"].Int(), his["opponentRuns"].Int());
    EXPECT_EQ(hers["opponentRuns"].Int(), his["runs"].Int());
    EXPECT_EQ(hers["result"].String(), ResultOf(lead));
    EXPECT_EQ(his["result"].String(), ResultOf(-lead));
    const std::vector<int> outcomes = TakeOutcomes(asha);
    EXPECT_EQ(outcomes, TakeOutcomes(ben));
    EXPECT_GE(outcomes.size(), 3U);
    for (Phone* phone : {&asha, &ben}) EXPECT_EQ(phone->Do({"state"})["errors"].Int(), 0) << phone->name;
}

}  // namespace brix
