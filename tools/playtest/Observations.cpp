#include "playtest/Observations.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasQuery.h"
#include "game/frame/screens/ScreenManager.h"

namespace brix::observe {

std::string SceneName() {
    return Scenes::LoadedNames().empty() ? "" : Scenes::Active().name;
}

std::string ScreenName() {
    const Ref<ScreenManager> manager = ScreenManager::Instance;
    return std::string(ToString(manager ? manager->GetCurrentScreen() : Screen::None));
}

bool ShowsText(std::string_view part) {
    return std::ranges::any_of(VisibleNodes(), [part](const auto& node) { return node.text.find(part) != part.npos; });
}

Score CurrentScore() {
    // TODO(ScoreTracker): runs, wickets, balls completed and target, while a match is on.
    return {};
}

Progress CurrentProgress() {
    // TODO(PlayerData): level, coins and each level's stars.
    // TODO(LivesManager): lives.
    return {};
}

}  // namespace brix::observe
