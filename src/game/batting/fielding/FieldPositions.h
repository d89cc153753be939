#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

/// Moves the ground's reference points to the fielding slots.
class FieldPositions : public Component {
public:
    /// By slot.
    std::vector<Ref<GameObject>> fieldPositionObjects;

    void SetFieldPositionsBasedOnSize();
    /// The place of a slot on a ground of that scale; throws for a slot that does not exist.
    static Vector3 SlotPosition(int slot, float stadiumScale);

private:
    void OnStart() override { SetFieldPositionsBasedOnSize(); }
};

}  // namespace brix
