#pragma once

#include "engine/core/Action.h"
#include "engine/core/Signal.h"

namespace brix {

/// The quest system's two calls to the backend: claiming a reward, and reporting a finished match.
class QuestServerHandler {
public:
    QuestServerHandler() = delete;

    /// Trophies that were shown for a claim have been taken off the total again.
    static inline Signal<int> ClaimTakenBack;

    /// `onGranted` is told the trophies. After a time-out neither callback runs: the request may still have arrived.
    static void RequestClaimQuest(bool isWeeklyQuest, int questNumber, int targetCount, int currentCount,
                                  int rewardedTrophies, Action<int> onGranted, Action<> onRefused);
    /// Sends the result, the statistics and the daily progress, and keeps the board that comes back.
    static void RequestGameOver();
};

}  // namespace brix
