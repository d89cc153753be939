#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/batting/fielding/FieldPositionData.h"

namespace brix {

class RectTransform;

/// The HUD's map of where the fielders stand.
class MiniFieldSetupUi final : public Component {
public:
    /// By field slot, in canvas units from the markers' anchor.
    // clang-format off
    static constexpr std::array<Vector2, kFieldSlotCount> uiPositions{{
        {-20, 53}, {20, 53}, {-40, 25}, {40, 25}, {-34, -2}, {34, -2},
        {-98, 12}, {98, 12}, {-83, -23}, {83, -23}, {-42, -48}, {42, -48},
        {-24, 30}, {24, 30}, {-28, 14}, {28, 14}, {-26, 70}, {26, 70},
    }};
    // clang-format on

    std::vector<Ref<RectTransform>> fielders;

private:
    void OnEnable() override;
    void OnStart() override;
    void Refresh();

    FieldMask currentFieldPositions{};
};

}  // namespace brix
