#include "game/batting/fielding/FieldPositions.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "game/batting/fielding/FieldPositionData.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {
namespace {

/// The x and z of the even slots; each odd slot mirrors the one before it across the pitch.
using OffSideSlots = std::array<Vector2, kFieldSlotCount / 2>;

// clang-format off
constexpr OffSideSlots posForScale_One = {{
    {4.61F, -3.7F}, {9.3F, 6.8F}, {8.1F, 13.3F}, {22.8F, -1.5F}, {19.6F, 19.8F},
    {10.6F, 28.4F}, {5.94F, 3.35F}, {3.6F, 8.6F}, {14.1F, -12.8F},
}};
constexpr OffSideSlots posForScale_OnePointFive = {{
    {4.61F, -3.7F}, {16.5F, 7.26F}, {11.08F, 21.85F}, {36.3F, -0.4F}, {35.93F, 21.64F},
    {8.89F, 46.14F}, {5.94F, 3.35F}, {3.6F, 13.36F}, {15.7F, -23.3F},
}};
// clang-format on

}  // namespace

Vector3 FieldPositions::SlotPosition(int slot, float stadiumScale) {
    const Vector2 point = (stadiumScale == 1 ? posForScale_One : posForScale_OnePointFive).at(slot >> 1);
    return {slot % 2 == 0 ? point.x : -point.x, 0, point.y};
}

void FieldPositions::SetFieldPositionsBasedOnSize() {
    int slot = 0;
    for (const auto& point : fieldPositionObjects)
        point->SetLocalPosition(SlotPosition(slot++, HalvaneConfig::STADIUM_SCALE));
}

}  // namespace brix
