#pragma once

#include <string>

namespace brix {

/// Where one fielder of a team stands. The values are decimal texts, as the backend keeps them.
struct FieldPlacement {
    std::string id;  ///< The character.
    std::string p;   ///< The field slot, 0 to 17.
    std::string d;   ///< The distance from the centre, as a fraction of the ground's radius.

    /// The slot; 0 when `p` is not a number.
    int GetPositionAngle() const;
    float GetDistancePercentage() const;
    void SetAngleAndDistance(int positionAngle, float normalizedDistance);
    void UpdateCharacterId(int characterId) { id = std::to_string(characterId); }

    bool operator==(const FieldPlacement&) const = default;
};

}  // namespace brix
