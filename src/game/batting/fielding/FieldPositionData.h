#pragma once

#include <array>
#include <vector>

namespace brix {

struct FieldPlacement;

inline constexpr int kFieldSlotCount = 18;

/// By slot: 1 where a fielder stands, 0 elsewhere.
using FieldMask = std::array<int, kFieldSlotCount>;

/// Where the fielders stand: a fixed field for each career level, and a team's own in a two-player match.
class FieldPositionData {
public:
    FieldPositionData() = delete;

    /// The index is clamped to the career's levels.
    static FieldMask GetFieldPostions(int levelNumberIndex);
    static FieldMask GetFieldPlayerPostions();
    static FieldMask GetFieldOpponentPostions();
    /// The selected level's field, or in a two-player match that of the side which is bowling.
    static FieldMask ForCurrentInnings();

    /// Placements can come from the other phone: slots off the field and fielders beyond the sixth are left out.
    static FieldMask FromPlacements(const std::vector<FieldPlacement>& placements);
};

}  // namespace brix
