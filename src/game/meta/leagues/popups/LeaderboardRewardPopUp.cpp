/*
 * Fills the gift popup for one league and hides it again on closing.
 */
#include "game/meta/leagues/popups/LeaderboardRewardPopUp.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"

namespace brix {

void LeaderboardRewardPopUp::UpdateUI(int key) {
    headerText->text = fmt::format("League {} Promotion Reward", key);
    if (key >= 1 && key <= std::ssize(rewardSprites)) rewardsImage->sprite = rewardSprites[key - 1];
    // Weeks count from 0 and keys from 1, so this holds only for leagues before the running one.
    closeButton->SetActive(key <= HalvServerDataCache::Insatnce->seasonInfo.currentWeek);
}

void LeaderboardRewardPopUp::ClosePanel() {
    gameObject->SetActive(false);
}

}  // namespace brix
