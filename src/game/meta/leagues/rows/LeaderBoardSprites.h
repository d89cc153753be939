#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/ui/ImageStyle.h"

// The looks that rows and league tabs switch between.
namespace brix {

struct LBRankSpriteHolder {
    std::vector<Sprite> positions;  ///< The medals, from gold down.

    /// No picture for a rank without a medal.
    Sprite MedalOf(int rank) const {
        return rank >= 1 && rank <= std::ssize(positions) ? positions[rank - 1] : Sprite{};
    }
};

struct LeaderBoardSpriteHolder {
    BoxStyle defaultBg;
    BoxStyle myAnimationSprite;
    BoxStyle mySprite;
};

struct GiftSpriteHolder {
    Sprite activeGift;
    Sprite inactiveGift;
};

struct LeaderBoardLeagueSpriteHolder {
    BoxStyle activeLeague;
    BoxStyle inactiveLeague;
    BoxStyle activeGiftBg;
    BoxStyle inactiveGiftBg;
    std::vector<GiftSpriteHolder> giftSpriteHolder;

    const GiftSpriteHolder& GetActiveSprite(int index) const {
        return giftSpriteHolder.at(std::max(std::min(index, static_cast<int>(giftSpriteHolder.size()) - 1), 0));
    }
};

}  // namespace brix
