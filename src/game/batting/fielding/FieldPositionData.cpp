/*
 * Builds the mask of occupied fielding slots for an innings. ForCurrentInnings picks the source:
 * the fixed tables by level outside a two-player match, or else the placements of one of the two
 * teams. Both routes fill a zeroed mask, so a slot named twice still holds one fielder.
 */
#include "game/batting/fielding/FieldPositionData.h"

#include <algorithm>

#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {
namespace {

/// The slots of the six fielders.
using Field = std::array<int, GlobalVariables::FIELDER_COUNT>;

constexpr Field kFirstField{3, 6, 7, 11, 16, 17};
constexpr Field kOpenField{0, 1, 6, 7, 16, 17};
// clang-format off
constexpr std::array<Field, 9> kEarlyFields = {{
    kFirstField, kOpenField, kOpenField, kOpenField, kOpenField, kOpenField, kOpenField,
    {0, 1, 4, 5, 6, 9}, {3, 5, 6, 7, 16, 17},
}};
/// The later levels go round these.
constexpr std::array<Field, 10> kRepeatingFields = {{
    {0, 1, 8, 9, 11, 16},   {2, 3, 4, 6, 7, 17}, {0, 4, 6, 8, 10, 12}, {1, 3, 5, 7, 9, 13},   {6, 7, 10, 11, 16, 17},
    {0, 1, 2, 3, 4, 15},    {0, 4, 7, 9, 11, 12}, {1, 3, 5, 6, 10, 14}, {4, 5, 9, 10, 11, 14}, {3, 4, 5, 6, 7, 12},
}};
// clang-format on

}  // namespace

FieldMask FieldPositionData::GetFieldPostions(int levelNumberIndex) {
    // An index below zero gives the first level, and one past the end gives the last.
    const std::size_t level = std::clamp(levelNumberIndex, 0, GlobalVariables::TotalLevelsInGame - 1);
    // The first nine levels have their own entries and the rest cycle through ten. Index 12 takes
    // repeating field 3, and index 19 gives (19 - 9) % 10 = 0, the same field as index 9.
    const Field& field = level < kEarlyFields.size()
                             ? kEarlyFields[level]
                             : kRepeatingFields[(level - kEarlyFields.size()) % kRepeatingFields.size()];
    FieldMask mask{};
    for (const int slot : field) mask[slot] = 1;
    return mask;
}

FieldMask FieldPositionData::GetFieldPlayerPostions() {
    return FromPlacements(
        HalvServerDataCache::Insatnce->GetTeamConfigurationDataContainer().GetTeamConfiguration().field);
}

FieldMask FieldPositionData::GetFieldOpponentPostions() {
    return FromPlacements(HalvServerDataCache::Insatnce->GetMatchMakingInfo().opponentTeamConfiguration.field);
}

FieldMask FieldPositionData::ForCurrentInnings() {
    if (GlobalVariables::CURRENT_GAME_MODE != GameMode::Multiplayer)
        return GetFieldPostions(GlobalVariables::CurrentSelectedLevelIndex);
    return GlobalVariables::IsLocalPlayerBatting ? GetFieldOpponentPostions() : GetFieldPlayerPostions();
}

FieldMask FieldPositionData::FromPlacements(const std::vector<FieldPlacement>& placements) {
    FieldMask mask{};
    for (const FieldPlacement& placement : placements) {
        // Counting marked slots rather than placements means that duplicates and rejected slots do
        // not use up a fielder. A short list simply yields fewer than six.
        if (std::ranges::count(mask, 1) == GlobalVariables::FIELDER_COUNT) break;
        const int slot = placement.GetPositionAngle();
        if (slot >= 0 && slot < kFieldSlotCount) mask[slot] = 1;
    }
    return mask;
}

}  // namespace brix
