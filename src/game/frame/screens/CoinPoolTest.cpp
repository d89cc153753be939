#include "game/frame/screens/CoinPoolTest.h"

namespace brix {

void CoinPoolTest::ButtonClicked([[maybe_unused]] Ref<GameObject> destination) {
    // TODO(GenericAnimation): if its instance exists, StartAnimation(SpriteTypes::Coin, gameObject, destination, 8);
}

}  // namespace brix
