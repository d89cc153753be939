#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Marks the batsman at the bowler's end, who takes no part in a delivery.
class NonStrikerController : public Component {
public:
    static inline Ref<NonStrikerController> Instance;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace brix
