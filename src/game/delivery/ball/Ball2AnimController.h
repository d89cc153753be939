#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Sits beside the delivered ball's animator and hears its clip reach the keeper.
class Ball2AnimController : public Component {
public:
    static constexpr char kContactFrame[] = "AtContactFrame";
    static constexpr char kStumpFrame[] = "AtStumpFrame";
    static constexpr char kKeeperFrame[] = "AtKeeperFrame";

    void AtKeeperFrame();

private:
    void OnAnimationEvent(std::string_view name) override {
        if (name == kKeeperFrame) AtKeeperFrame();
    }
};

}  // namespace brix
