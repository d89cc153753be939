#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace brix {

/// Makes the arrow keys a finger on the stick that carries this component, so that the mouse stays free for another.
/// The finger lands in the middle of the object's rectangle, unless something covers that.
class ArrowKeyFinger : public Widget {
public:
    /// How far the finger moves from the middle, in canvas units.
    float reach = 150;

private:
    void OnUpdate() override;
    void OnDisable() override { Lift(); }
    void Land();
    void Lift();

    std::optional<Vector2> landedAt;
    Vector2 position;
};

}  // namespace brix
