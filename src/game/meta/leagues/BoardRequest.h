#pragma once

#include "engine/core/Action.h"
#include "game/backend/model/SeasonInfo.h"

/// Fetches boards into the client model. A reply is stored even when the screen that asked has closed by then;
/// `onStored` runs only after a success.
namespace brix::BoardRequest {

void FetchLeague(LeaderboardLeague league, bool isMyLeague, Action<> onStored);
void FetchTop10(Action<> onStored);

}  // namespace brix::BoardRequest
