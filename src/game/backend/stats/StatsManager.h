#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brix {

class Payload;

namespace proto {
class ProtoRespPlayerStats;
}

/// Adds each toss and each two-player match to the player's statistics, and starts the game-over report.
class StatsManager : public Component {
public:
    static inline Ref<StatsManager> Instance;

    /// The backend's counters replace those of both client models.
    void InitPlayerResponseStats(const proto::ProtoRespPlayerStats& stats);
    /// Counts the match of an `EVENT_GAME_OVER` payload at once, and reports it half a second later.
    void StoreData(const Payload& args);
    /// Sends an encoded statistics record; the reply replaces the counters.
    void UpdateStatsToServer(const std::string& bytes);

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;

    void AssignTossInfoReponseStats(const Payload& args);
    Task ReportGameOver();
};

}  // namespace brix
