/*
 * Starts a flight of eight coins through the shared animation object, and does nothing when there
 * is none.
 */
#include "game/frame/screens/CoinPoolTest.h"

#include "game/meta/economy/GenericAnimation.h"

namespace brix {

void CoinPoolTest::ButtonClicked(Ref<GameObject> destination) {
    constexpr int kCoins = 8;
    if (const auto flights = GenericAnimation::Instance) {
        flights->StartAnimation(SpriteTypes::Coin, gameObject, destination, kCoins);
    }
}

}  // namespace brix
