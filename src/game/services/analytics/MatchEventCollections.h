#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/frame/state/ShotType.h"
#include "game/services/analytics/AnalyticsValues.h"

namespace brix {

/// Which shots met or missed which deliveries in a career match.
class MatchEndEventCollection {
public:
    void SetShot(ShotType shotType);
    void SetDelivery(std::string_view deliveryKey);
    /// Counts the current shot at the current delivery, and forgets the shot.
    void Count(bool hasConnected);

    /// Such as "17d:2-23p:1"; "0" when there are none.
    std::string ConnectedText() const { return Text(connectedShots); }
    std::string MissedText() const { return Text(missedShots); }
    void ClearShots();

private:
    /// In order of first occurrence.
    using ShotCounts = std::vector<std::pair<std::string, int>>;
    static std::string Text(const ShotCounts& counts);

    std::string currentDeliveryType;
    char currentShotTypeCode = 'n';
    ShotCounts connectedShots;
    ShotCounts missedShots;
};

/// How the local player bowled in a two-player match.
struct MatchEndMultiplayerEventCollection {
    BowlingType bowlingType = BowlingType::fast;
    int swipeCount = 0;
    /// Deliveries by the button chosen for them, 1 to 5; 0 for none.
    std::array<int, 6> bowlingInput{};

    /// Such as "0:0-1:2-2:0-3:1-4:0-5:3".
    std::string BowlingInputText() const;
};

struct MatchResultReason {
    bool opponentLeft = false;
    bool networkLost = false;
};

}  // namespace brix
