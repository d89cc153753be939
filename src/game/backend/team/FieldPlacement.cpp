/*
 * Converts a fielder's slot and distance between stored text and numbers; the setter rewrites both
 * and leaves the id alone.
 */
#include "game/backend/team/FieldPlacement.h"

#include <fmt/core.h>

#include "game/frame/util/StringExtensions.h"

namespace brix {

int FieldPlacement::GetPositionAngle() const {
    return StringExtensions::ToInt(p);
}

float FieldPlacement::GetDistancePercentage() const {
    return StringExtensions::ToFloat(d);
}

void FieldPlacement::SetAngleAndDistance(int positionAngle, float normalizedDistance) {
    p = std::to_string(positionAngle);
    // The shortest text that reads back as the same float: 0.65F is kept as "0.65".
    d = fmt::format("{}", normalizedDistance);
}

}  // namespace brix
