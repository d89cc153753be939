#pragma once

#include <exception>

#include "engine/core/Services.h"
#include "game/frame/util/HalvaneUtils.h"

namespace brix {

/// Calls an outside kit. One that is absent or throws must never stop the game, so the answer is only whether the call
/// went through.
template <class Kit, class F>
bool WithKit(F&& call) {
    Kit* kit = Services::Find<Kit>();
    if (!kit) return false;
    try {
        call(*kit);
        return true;
    } catch (const std::exception& error) {
        HalvaneUtils::LogError(error.what());
        return false;
    }
}

}  // namespace brix
