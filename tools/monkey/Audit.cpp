/*
 * Checks that coins and stars change only in the ways the game allows. The stars are compared
 * first, since a first win adds its reward to the balance that is expected; the real balance is
 * then held against that sum. What was seen becomes the base for the next call.
 */
#include "monkey/Audit.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/meta/economy/StoreManager.h"

namespace brix::monkey {
namespace {

/// Returns the coins that are due for the levels won for the first time.
int AuditStars(Belongings& last) {
    const PlayerDataManager2& data = *PlayerDataManager2::Instance();
    int due = 0;
    for (int level = 0; level < std::ssize(last.stars); ++level) {
        const int stars = data.playerData.levelStats[level].GetStarsAchieved();
        const int before = std::exchange(last.stars[level], stars);
        if (stars < before) {
            throw std::runtime_error(fmt::format("level {} went from {} stars to {}", level + 1, before, stars));
        }
        if (before == 0 && stars > 0) due += data.GetLevelRewardData(level).GetRewardTokens(stars);
    }
    return due;
}

}  // namespace

void Audit(Belongings& last, bool couldSaveWicket) {
    if (!PlayerDataManager2::finishedLoadingSaveData) return;
    const int expected = last.coins + AuditStars(last);
    last.coins = StoreManager::GetBalance(StoreManager::COINS_ITEM_ID);
    // On the first call `last` holds zeros, so old wins look due. That sum is dropped, and the
    // call only records a base.
    if (!std::exchange(last.isKnown, true)) {
        last.hasHadWelcomePack = PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefKeys::IsRewardCollected);
        return;
    }

    const int surplus = last.coins - expected;
    if (surplus == 0 || (surplus < 0 && couldSaveWicket && last.coins >= 0)) return;
    // The exchange runs only when the surplus is exactly the pack, so no other change uses up the
    // one allowance.
    if (surplus == HalvaneConfig::STARTING_COIN_BALANCE && !std::exchange(last.hasHadWelcomePack, true)) return;
    throw std::runtime_error(fmt::format("the player has {} coins and should have {}", last.coins, expected));
}

}  // namespace brix::monkey
