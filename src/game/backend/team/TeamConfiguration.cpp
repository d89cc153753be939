/*
 * Builds a team from either backend message or from JSON, and derives the bowling order from the
 * batting order. No bowling order is stored: reading one reverses `tmChar` and drops the keeper,
 * and setting one writes back through the same mapping.
 */
#include "game/backend/team/TeamConfiguration.h"

#include <ranges>

#include "game/backend/records/JsonRecord.h"
#include "proto/team.pb.h"

namespace brix {

BRIX_JSON_RECORD(FieldPlacement, id, p, d)
BRIX_JSON_RECORD(TeamConfiguration, ver, tmChar, wkpId, field)

namespace {

// A template, since the two message types share accessor names but not a base; the version comes
// separately because the matchmaking overload passes a fixed 0.
TeamConfiguration FromWire(int version, const auto& received) {
    TeamConfiguration team{version, {received.tmchar().begin(), received.tmchar().end()}, received.wkpid()};
    for (const proto::FieldType& placement : received.field()) {
        team.field.push_back({placement.id(), placement.p(), placement.d()});
    }
    return team;
}

}  // namespace

TeamConfiguration TeamConfiguration::From(const proto::ProtoTeamConf& received) {
    return FromWire(received.ver(), received);
}

TeamConfiguration TeamConfiguration::From(const proto::MatchMakingTeamConfiguration& received) {
    return FromWire(0, received);
}

std::optional<TeamConfiguration> TeamConfiguration::FromJson(const std::string& text) {
    return HalvNetSerializer::GetJsonStruct<TeamConfiguration>(text);
}

std::string TeamConfiguration::ToJson() const {
    return HalvNetSerializer::GetJson(*this);
}

// With `tmChar` {5, 8, 2, 9} and keeper 8, the reversed list {9, 2, 8, 5} becomes {9, 2, 5}.
std::vector<int> TeamConfiguration::GetCompleteBowlingOrder() const {
    std::vector<int> order(tmChar.rbegin(), tmChar.rend());
    std::erase(order, wkpId);
    return order;
}

// Replaces one entry and swaps nothing, so exchanging two bowlers takes two calls. In the team {5,
// 8, 2, 9} with keeper 8, setting index 0 to 7 gives {5, 8, 2, 7}.
void TeamConfiguration::SetBowlingOrder(int index, int id) {
    std::vector<int> order = GetCompleteBowlingOrder();
    // Throws on an index outside the order, before `tmChar` is touched.
    order.at(index) = id;
    auto next = order.begin();
    for (int& character : std::views::reverse(tmChar)) {
        // The keeper's place is skipped, as `order` has no entry for it; that keeps `next` in step
        // with the places left.
        if (character != wkpId) character = *next++;
    }
}

}  // namespace brix
