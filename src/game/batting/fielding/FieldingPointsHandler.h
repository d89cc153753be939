#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Marks one fielding point of the field editor.
class FieldingPointsHandler : public Component {
public:
    /// Whether a fielder may be placed here.
    bool isInUse = true;
    /// The field slot that this point stands for.
    int fieldPositionNumber = 0;
    /// Its place in the editor's list of points.
    int indexNumber = 0;

    void Init(int index) { indexNumber = index; }
};

}  // namespace brix
