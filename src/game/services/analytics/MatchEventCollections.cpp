/*
 * Builds the compact texts that summarise a match's shots and bowling inputs. A shot and a
 * delivery are set first, then Count files the pair under connected or missed.
 */
#include "game/services/analytics/MatchEventCollections.h"

#include <algorithm>
#include <cctype>

namespace brix {

// Both special drives share the letter of Drives, so PullDrives is not filed under 'p' nor
// CutDrives under 'c'.
void MatchEndEventCollection::SetShot(ShotType shotType) {
    const bool isDrive = shotType == ShotType::PullDrives || shotType == ShotType::CutDrives;
    currentShotTypeCode = static_cast<char>(std::tolower(ToString(isDrive ? ShotType::Drives : shotType).front()));
}

// Keeps what follows the last underscore, so "a_b_17" gives "17". Without an underscore, npos + 1
// wraps to 0 and the whole key stays. An empty key leaves the previous delivery in place.
void MatchEndEventCollection::SetDelivery(std::string_view deliveryKey) {
    if (!deliveryKey.empty()) currentDeliveryType = deliveryKey.substr(deliveryKey.rfind('_') + 1);
}

void MatchEndEventCollection::Count(bool hasConnected) {
    ShotCounts& counts = hasConnected ? connectedShots : missedShots;
    const std::string key = currentDeliveryType + currentShotTypeCode;
    const auto entry =
        std::find_if(counts.begin(), counts.end(), [&key](const auto& count) { return count.first == key; });
    if (entry == counts.end()) {
        counts.emplace_back(key, 1);
    } else {
        ++entry->second;
    }
    // A ball without a new shot must not be filed under the last one.
    SetShot(ShotType::None);
}

void MatchEndEventCollection::ClearShots() {
    connectedShots.clear();
    missedShots.clear();
}

std::string MatchEndEventCollection::Text(const ShotCounts& counts) {
    std::string text;
    for (const auto& [key, count] : counts) text += (text.empty() ? "" : "-") + key + ":" + std::to_string(count);
    return text.empty() ? "0" : text;
}

std::string MatchEndMultiplayerEventCollection::BowlingInputText() const {
    std::string text;
    for (std::size_t key = 0; key < bowlingInput.size(); ++key) {
        text += (key == 0 ? "" : "-") + std::to_string(key) + ":" + std::to_string(bowlingInput[key]);
    }
    return text;
}

}  // namespace brix
