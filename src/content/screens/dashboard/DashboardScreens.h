#pragma once

#include "content/theme/Basics.h"

/// The dashboard, its quest panel and the matchmaking screen.
namespace brix::ui {

inline constexpr int kAvatarLayer = 19;

void BuildDashboard(GameObject& root);
void BuildMatchmaking(GameObject& root);

/// It needs the size of kQuestsPlace.
GameObject& AddQuestPanel(Node parent, Place place);

}  // namespace brix::ui
