/*
 * Keeps the player's team within the field rules and in step with the backend. A received or
 * locally saved team goes through the rule check, which first parts fielders who share a slot and
 * then thins out a crowded ring; the result is sent when something moved or an edit asks for it.
 * The request is built from the current team, so that has to be set before sending. The reply then
 * either confirms the new team or puts the fallback copy back.
 */
#include "game/backend/team/TeamConfigurationDataContainer.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "proto/team.pb.h"

namespace brix {
namespace {

constexpr std::size_t kFieldersPerRing = 3;
constexpr int kSlotsForDuplicates = 17;

using Field = std::vector<FieldPlacement>;

// The order of `slots` sets the preference. Slots are compared as numbers, so a placement whose
// text is not a number occupies slot 0.
std::optional<int> FirstFreeSlot(std::span<const int> slots, const Field& field) {
    for (const int slot : slots) {
        if (std::ranges::find(field, slot, &FieldPlacement::GetPositionAngle) == field.end()) return slot;
    }
    return std::nullopt;
}

/// Fielders who share a slot go to the end of the list and onto the lowest free slots.
bool SeparateDuplicates(Field& field) {
    Field unique;
    Field duplicates;
    for (const FieldPlacement& placement : field) {
        // The first fielder listed on a slot keeps it; the later ones count as duplicates.
        const bool isTaken = std::ranges::find(unique, placement.p, &FieldPlacement::p) != unique.end();
        (isTaken ? duplicates : unique).push_back(placement);
    }
    std::array<int, kSlotsForDuplicates> slots;
    std::iota(slots.begin(), slots.end(), 0);
    // Each placed fielder joins `unique` before the next search, so two duplicates can't get the
    // same slot. Slots "3", "3", "0" end up as "3", "0", "1".
    for (FieldPlacement& placement : duplicates) {
        const auto slot = FirstFreeSlot(slots, unique);
        if (!slot) break;
        placement.p = std::to_string(*slot);
        unique.push_back(placement);
    }
    field = std::move(unique);
    return !duplicates.empty();
}

/// Moves the fielders that a ring has too many to free slots of the other ring, while it has any.
void MoveSurplus(const std::vector<FieldPlacement*>& ring, std::span<const int> otherRing, const Field& field) {
    // The first three of the ring stay. The ring must hold at least three, or `subspan` is out of
    // range; the caller checks for more than that.
    for (FieldPlacement* placement : std::span(ring).subspan(kFieldersPerRing)) {
        // The pointers lead into `field`, so this write already counts as taken in the next
        // search. With outer fielders on 6, 7, 8 and 9 and inner ones on 0 and 1, the one on 9
        // moves to 2.
        if (const auto slot = FirstFreeSlot(otherRing, field)) placement->p = std::to_string(*slot);
    }
}

}  // namespace

void TeamConfigurationDataContainer::TeamConfigurationInit(const proto::ProtoTeamConf& received) {
    teamConfiguration = TeamConfiguration::From(received);
    TeamConfiguration repaired;
    if (IsTeamConfigurationNeedToUpdate(teamConfiguration, repaired)) {
        // Must come before the send, which reads this member for the request.
        teamConfiguration = repaired;
        UpdateTeamConfigurationToServer(repaired);
    }
    teamConfigurationTemp = teamConfiguration;
}

void TeamConfigurationDataContainer::CheckTeamConfigurationWithLocal() {
    const std::string key = UnsavedEditKey(HalvServerDataCache::Insatnce->rid);
    if (!PlayerPrefWrapper::HasKey(key)) return;
    if (auto edit = TeamConfiguration::FromJson(PlayerPrefWrapper::GetSecurePlayerPrefsString(key, ""))) {
        teamConfiguration = std::move(*edit);
        // Passing the member itself lets the check repair it in place, so the request carries the
        // repaired slots.
        UpdateTeamConfigurationToAccount(teamConfiguration, true);
    }
    // The key goes even when its text could not be parsed, so a broken edit is not tried again.
    PlayerPrefWrapper::DeletePlayerPrefsKey(key);
}

bool TeamConfigurationDataContainer::IsTeamConfigurationNeedToUpdate(TeamConfiguration& teamConfigurationdata,
                                                                     TeamConfiguration& finalTeamConfiguration) {
    Field& field = teamConfigurationdata.field;
    // Stays at the defaults when the result is false, so callers may read it only after true.
    finalTeamConfiguration = {};
    const bool hadDuplicates = SeparateDuplicates(field);

    // These point into `field`, so they are gathered after the duplicates step has replaced its
    // contents, and the list must not grow or shrink while they are in use.
    std::vector<FieldPlacement*> outer;
    std::vector<FieldPlacement*> inner;
    for (FieldPlacement& placement : field) {
        (std::ranges::count(outerNode, placement.GetPositionAngle()) > 0 ? outer : inner).push_back(&placement);
    }
    if (outer.size() > kFieldersPerRing) {
        MoveSurplus(outer, innerNode, field);
    } else if (inner.size() > kFieldersPerRing) {
        MoveSurplus(inner, outerNode, field);
    } else if (!hadDuplicates) {
        return false;
    }

    // Copies the version, batting order and keeper along; just the field list is rebuilt. The
    // rings are as sorted before the move, so a moved fielder is still listed with the ring he
    // left.
    finalTeamConfiguration = teamConfigurationdata;
    finalTeamConfiguration.field.clear();
    for (const auto& ring : {outer, inner}) {
        for (const FieldPlacement* placement : ring) finalTeamConfiguration.field.push_back(*placement);
    }
    return true;
}

void TeamConfigurationDataContainer::UpdateTeamConfigurationToAccount(TeamConfiguration& configuration,
                                                                      bool updatingFromFieldSetup) {
    TeamConfiguration repaired;
    if (IsTeamConfigurationNeedToUpdate(configuration, repaired)) {
        UpdateTeamConfigurationToServer(repaired);
    } else if (updatingFromFieldSetup) {
        UpdateTeamConfigurationToServer(configuration);
    }
}

void TeamConfigurationDataContainer::UpdateTeamConfigurationToServer(const TeamConfiguration& configuration) {
    proto::UpdateTeamConfigurationRequestProto request;
    *request.mutable_teamconf() = GetTeamConf();
    HalvaneApiWrapper::API.Inventory.RequestUpdateTeamConfiguration(request.SerializeAsString())
        .OnReceiveStringResponse({&owner, [this, configuration](const Reply& reply) {
                                      if (reply.status) {
                                          teamConfigurationTemp = configuration;
                                      } else {
                                          teamConfiguration = teamConfigurationTemp;
                                      }
                                  }});
}

proto::TeamConf TeamConfigurationDataContainer::GetTeamConf() const {
    return GetTeamConf(teamConfiguration);
}

proto::TeamConf TeamConfigurationDataContainer::GetTeamConf(const TeamConfiguration& configuration) {
    proto::TeamConf record;
    record.set_ver(configuration.ver);
    record.set_wkpid(configuration.wkpId);
    record.mutable_tmchar()->Add(configuration.tmChar.begin(), configuration.tmChar.end());
    for (const FieldPlacement& placement : configuration.field) {
        proto::FieldType& wire = *record.add_field();
        wire.set_id(placement.id);
        wire.set_p(placement.p);
        wire.set_d(placement.d);
    }
    return record;
}

}  // namespace brix
