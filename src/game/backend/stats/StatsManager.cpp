/*
 * Keeps the player's counters in step with tosses, finished matches and the backend's replies.
 * Each toss is counted as its event arrives. A finished match comes in through StoreData, which
 * reads the figures from the payload, adds them to the counters, copies the totals for the request
 * and then starts the delayed report.
 */
#include "game/backend/stats/StatsManager.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/model/HalvServerData.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GameResult.h"
#include "game/match/cycle/HandlerAtGameOver.h"
#include "game/meta/quests/QuestServerHandler.h"
#include "proto/player.pb.h"

namespace brix {
namespace {

constexpr double kReportDelay = 0.5;

ResponsePlayerStats& Counters() {
    return HalvServerDataCache::Insatnce->GetResponsePlayerStats();
}

// Counts the balls by their outcome text, while runs and wickets come ready-made in the payload.
// The outcomes "4", "6", "1", "4" give two fours, one six, three boundaries and one single. Every
// match adds 1 to either the wins or the losses.
MatchData ReadMatch(const Payload& args) {
    const auto& outcomes = args["localPlayerBowlData"].Get<std::vector<std::string>>();
    const auto count = [&outcomes](const char* outcome) {
        return static_cast<int>(std::ranges::count(outcomes, outcome));
    };
    const bool won = args["gameResult"].Get<GameResult>() == GameResult::WIN;
    return {.Batting_Runs = args["localPlayerRuns"].Get<int>(),
            .Batting_SixCount = count("6"),
            .Batting_FourCount = count("4"),
            .Batting_BoundaryCount = count("4") + count("6"),
            .Batting_OneRunCount = count("1"),
            .Batting_WicketsCount = args["localPlayerWicketTaken"].Get<int>(),
            .Bowling_Runs = args["localPlayerRunGiven"].Get<int>(),
            .matches_Completed = 1,
            .Matches_Win = won,
            .Matches_Loss = !won};
}

}  // namespace

void StatsManager::OnEnable() {
    // The game-over event goes to HandlerAtGameOver and not straight to StoreData.
    Listen(this, EventID::EVENT_GAME_OVER, &HandlerAtGameOver::AssignDataInSync);
    Listen(this, EventID::EVENT_TOSS_WIN, &StatsManager::AssignTossInfoReponseStats);
}

void StatsManager::InitPlayerResponseStats(const proto::ProtoRespPlayerStats& stats) {
    HalvServerData::Insatnce->GetResponsePlayerStatsNew().UpdatePlayerResponseStats(stats);
    // From here on, tosses and matches raise only this second set.
    Counters().UpdatePlayerResponseStats(stats);
}

void StatsManager::AssignTossInfoReponseStats(const Payload& args) {
    Counters().SetTossData(args.Get<bool>());
}

void StatsManager::StoreData(const Payload& args) {
    Counters().AssignResponseMatchData(ReadMatch(args));
    // The copy must follow the addition, or the report would go out without the match just played.
    HalvServerDataCache::Insatnce->GetPlayerRequestStats().AssignStatsRequestToServer(Counters());
    ReportGameOver();
}

Task StatsManager::ReportGameOver() {
    co_await Seconds(kReportDelay);
    QuestServerHandler::RequestGameOver();
}

void StatsManager::UpdateStatsToServer(const std::string& bytes) {
    HalvaneApiWrapper::API.PlayerInformation.RequestUpdatePlayerStats(bytes).OnReceiveByteResponse(
        [](const Reply& reply) {
            const auto stats = reply.Decode<proto::ProtoRespPlayerStats>();
            // An empty payload is a valid protobuf message with every field at its default, and
            // taking it would blank all the counters.
            if (stats && !reply.payload.empty()) Counters().UpdatePlayerResponseStats(*stats);
        });
}

}  // namespace brix
