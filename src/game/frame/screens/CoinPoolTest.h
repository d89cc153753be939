#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// For a test button: flies a handful of coins from its object to another.
class CoinPoolTest : public Component {
public:
    void ButtonClicked(Ref<GameObject> destination);
};

}  // namespace brix
