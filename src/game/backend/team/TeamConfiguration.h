#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/backend/team/FieldPlacement.h"

namespace brix {

namespace proto {
class MatchMakingTeamConfiguration;
class ProtoTeamConf;
}  // namespace proto

/// A team: its batting order, its keeper and where its fielders stand. A plain value, so every copy is a deep one.
struct TeamConfiguration {
    int ver = 0;
    std::vector<int> tmChar;  ///< Character ids in batting order, the keeper among them.
    int wkpId = 0;
    std::vector<FieldPlacement> field;

    static TeamConfiguration From(const proto::ProtoTeamConf& received);
    /// The opponent's team, as matchmaking delivers it.
    static TeamConfiguration From(const proto::MatchMakingTeamConfiguration& received);
    static std::optional<TeamConfiguration> FromJson(const std::string& text);
    std::string ToJson() const;

    const std::vector<int>& GetCompleteBattingOrder() const { return tmChar; }
    int GetBattingOrder(int index) const { return tmChar.at(index); }
    void SetBattingOrder(int index, int id) { tmChar.at(index) = id; }
    /// The batting order from the tail up, without the keeper.
    std::vector<int> GetCompleteBowlingOrder() const;
    int GetBowlingOrder(int index) const { return GetCompleteBowlingOrder().at(index); }
    void SetBowlingOrder(int index, int id);
    int GetWicketKeeperId() const { return wkpId; }

    bool operator==(const TeamConfiguration&) const = default;
};

}  // namespace brix
