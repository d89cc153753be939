/*
 * Plans each over as the innings starts or the previous over ends, then announces one key per
 * called ball. The kind of bowler must be set before the keys, since it selects them. That kind is
 * static because BowlerController also reads it, to choose the run-up.
 */
#include "game/delivery/bowler/DifficultyManager.h"

#include "engine/async/Waits.h"
#include "engine/math/Random.h"
#include "game/delivery/tables/DeliveryData.h"
#include "game/delivery/tables/DeliveryKey.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BowlerDataType.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/match/cycle/ScoreTracker.h"

namespace brix {
namespace {

constexpr double kAnnouncementDelay = 0.5;
constexpr int kBowlerKindCount = 3;
constexpr BowlerDataType bowlerTillFixedSet = BowlerDataType::Fast;
constexpr int levelIndexWithFixedDeliverySets = BowlerType::kLastFixedLevelIndex;

using Candidates = std::array<int, 3>;

struct LevelBand {
    int lastLevelIndex;
    // A repeated value is a weight: {1, 1, 2} holds difficulty 1 in two of its three columns.
    Candidates candidates;
};

constexpr LevelBand DifficultySets[] = {
    {4, {0, 0, 0}}, {10, {0, 0, 0}}, {20, {1, 1, 2}}, {30, {2, 2, 3}}, {40, {3, 3, 4}}};
constexpr Candidates kHardestCandidates{4, 5, 6};

bool IsPastFixedLevels() {
    return GlobalVariables::CurrentSelectedLevelIndex > levelIndexWithFixedDeliverySets;
}

}  // namespace

void DifficultyManager::OnEnable() {
    Listen(this, EventID::EVENT_INNINGS_START, &DifficultyManager::SetNextBowler);
    Listen(this, EventID::EVENT_END_OF_OVER, &DifficultyManager::SetNextBowler);
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] {
        // The key is looked up when the delay ends, not when the ball is called.
        CallAfter(kAnnouncementDelay, {this, &DifficultyManager::BroadcastNextDeliveryKey});
    });
}

int DifficultyManager::GetDeliveryType(std::string_view deliveryKey) {
    return NumberInKey(deliveryKey, 0);
}

int DifficultyManager::GetDifficultyType(int levelNumber) {
    const int column = Random::Range(0, static_cast<int>(kHardestCandidates.size()));
    for (const LevelBand& band : DifficultySets) {
        // The first band that reaches the level wins, so the bands must stay in ascending order.
        // Level 25 passes over the band ending at 20 and takes {2, 2, 3}. A negative level or one
        // above 40 falls through to the hardest set.
        if (levelNumber >= 0 && levelNumber <= band.lastLevelIndex) return band.candidates[column];
    }
    return kHardestCandidates[column];
}

void DifficultyManager::SetNextBowler() {
    SetBowlerType();
    SetCurrentOverDeliveryKeys();
}

void DifficultyManager::SetBowlerType() {
    // Up to the last fixed level the bowler is a fast one; beyond it the kind is drawn at random.
    bowlerType = IsPastFixedLevels() ? Random::Range(0, kBowlerKindCount) : static_cast<int>(bowlerTillFixedSet);
}

void DifficultyManager::SetCurrentOverDeliveryKeys() {
    const int level = GlobalVariables::CurrentSelectedLevelIndex;
    deliveryKeys = DeliveryData::GetDeliveryKeys(bowlerType, GetDifficultyType(level), level);
    // Fixed levels keep the order in which the keys were returned.
    if (IsPastFixedLevels()) HalvaneUtils::ShuffleArray(deliveryKeys);
}

void DifficultyManager::BroadcastNextDeliveryKey() {
    // The index is the number of completed balls, so the first ball uses key 0, and a ball that
    // leaves the count unchanged gets the same key again. An index past the last key throws.
    HalvEventHandler::TriggerEvent(EventID::EVENT_BALL2_INPUT_RECEIVED,
                                   deliveryKeys.at(ScoreTracker::GetBallsCompletedInCurrentOver()));
}

}  // namespace brix
