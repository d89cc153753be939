#pragma once

#include <string_view>

#include "engine/core/Diagnostics.h"

namespace brix::ShowToast {

/// A toast of the operating system's own. A desktop has none, so the text goes to the log; what the player must see
/// goes through the toast manager.
inline void ShowToastMessage(std::string_view text) {
    EngineLog::Warning(text);
}

}  // namespace brix::ShowToast
