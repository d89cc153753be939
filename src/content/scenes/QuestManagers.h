#pragma once

namespace brix {

/// Adds the quest definitions and the match tracker to the scene being built.
void AddQuestManagers();

}  // namespace brix
