#pragma once

#include "engine/ui/RectTransform.h"

namespace brix {

/// A component that lives on the canvas and so has a rectangle.
class Widget : public Component {
public:
    RectTransform& GetRect() const { return RectTransform::Of(*gameObject); }
};

}  // namespace brix
