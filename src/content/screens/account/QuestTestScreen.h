#pragma once

namespace brix {

/// The development screen that picks a quest set and day.
void RegisterQuestTestScreen();

}  // namespace brix
