#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace brix {

/// Lines up its active children, each at its own size, from the top left.
class LayoutGroup final : public Layout {
public:
    enum class Flow { Row, Column, Grid };

    Flow flow = Flow::Column;
    /// Of a grid.
    int columns = 1;
    float spacing = 0;
    /// At the left and right, and at the top and bottom.
    Vector2 padding;
    /// Where spare room leaves the children: (0, 1) is the top left.
    Vector2 alignment{0.5F, 0.5F};
    /// Makes the children of a column as wide, and of a row as high, as the group.
    bool stretchAcross = false;
    /// Divides the length of a row or column equally among the children.
    bool shareLength = false;
    /// Makes a row as wide, and a column or grid as high, as its children need.
    bool fitContent = false;

    void Refresh() override;

private:
    /// Everything that the arrangement depends on.
    struct Input {
        ObjectId child;
        Vector2 size;
        bool operator==(const Input&) const = default;
    };

    void CollectInputs();
    void ResizeChildren();
    void Arrange();

    std::vector<RectTransform*> children;
    std::vector<Input> inputs;
    std::vector<Input> arrangedFor;
};

}  // namespace brix
