/*
 * Builds two lookup tables from the full set of delivery keys, one to clip indices and one to
 * bounce marker positions, and hands out overs for the computer bowler. The tables are filled once
 * at program start and are constant from then on.
 */
#include "game/delivery/tables/DeliveryData.h"

#include "game/delivery/tables/BounceCell.h"
#include "game/frame/state/BowlerDataType.h"

namespace brix {
namespace {

/// Each type has room for the clips of both release points.
constexpr int kClipsPerType = 48;

std::unordered_map<std::string, int> MakeClipIndices() {
    std::unordered_map<std::string, int> indices;
    for (const DeliveryKey& key : DeliveryKey::All()) {
        // Only keys of release point 1 get a clip index, so a lookup for another release point
        // finds no entry.
        if (key.releasePoint != 1) continue;
        const int clipsPerLine = DeliveryKey::kLengths.size();
        // Clips are numbered by type, then line, then length: type 24 starts at 48 * 24 = 1152,
        // and each further line moves on by the number of lengths.
        indices.emplace(key.ToString(), kClipsPerType * key.type + clipsPerLine * (key.line - 1) + key.LengthIndex());
    }
    return indices;
}

std::unordered_map<std::string, Vector3> MakeBounceMarkers() {
    std::unordered_map<std::string, Vector3> markers;
    for (const DeliveryKey& key : DeliveryKey::All()) {
        // Column 3 and row 2, for example, put the marker at x 1.05 and z -1.2.
        const BounceCell cell = BounceCell::Of(key);
        markers.emplace(key.ToString(), Vector3{cell.X(), 0, cell.Z()});
    }
    return markers;
}

}  // namespace

const std::unordered_map<std::string, int> DeliveryData::deliveryKeyToAnimIndexDictionary = MakeClipIndices();
const std::unordered_map<std::string, Vector3> DeliveryData::deliveryKeyToBounceIndicatorDict = MakeBounceMarkers();

BowlerType::Over DeliveryData::GetDeliveryKeys(int bowlerType, int difficultyType, int currentLevelIndex) {
    const auto kind = static_cast<BowlerDataType>(bowlerType);
    const BowlerType& bowler =
        kind == BowlerDataType::Fast ? fast : (kind == BowlerDataType::OffSpin ? offSpin : leggSpin);
    return bowler.GetRandomDeiverySet(difficultyType, currentLevelIndex);
}

}  // namespace brix
