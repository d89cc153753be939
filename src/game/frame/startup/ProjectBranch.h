#pragma once

#include "game/frame/util/NamedEnum.h"

namespace brix {

// clang-format off
/// The build branches. The first four have servers of their own; the others use the development servers.
#define BRIX_PROJECT_BRANCHES(X) \
    X(DEVELOPMENT_BUILD) X(STAGING_BUILD) X(MASTER_BUILD) X(UPLOAD_BUILD) X(BOWLING) X(BATTING) X(BOT) X(MULTIPLAYER)
// clang-format on

BRIX_NAMED_ENUM(ProjectBranch, BRIX_PROJECT_BRANCHES)

/// A branch's place in the lists of `ServerInformations`.
constexpr std::size_t ServerIndexOf(ProjectBranch branch) {
    return branch <= ProjectBranch::UPLOAD_BUILD ? static_cast<std::size_t>(branch) : 0;
}

}  // namespace brix
