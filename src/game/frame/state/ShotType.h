#pragma once

#include "game/frame/util/NamedEnum.h"

namespace brix {

// clang-format off
/// The families of batting shots.
#define BRIX_SHOT_TYPES(X) \
    X(None) \
    X(Pulls) \
    X(Cuts) \
    X(Drives) \
    X(PullDrives) \
    X(CutDrives)
// clang-format on

BRIX_NAMED_ENUM(ShotType, BRIX_SHOT_TYPES)

}  // namespace brix
