#pragma once

#include "game/frame/events/HalvEventHandler.h"

namespace brix {

/// Every tutorial announces a stage with a table that holds its number under this key.
inline constexpr char kStageKey[] = "Stage";

inline int StageOf(const Payload& announcement) {
    return announcement[kStageKey].Get<int>();
}

inline void AnnounceStage(EventID event, int stage) {
    HalvEventHandler::TriggerEvent(event, PayloadTable{{kStageKey, stage}});
}

}  // namespace brix
