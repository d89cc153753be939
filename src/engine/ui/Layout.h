#pragma once

#include "engine/ui/Widget.h"

namespace brix {

/// Sizes or places rectangles. It catches up when enabled and late in every frame, and otherwise leaves them alone, so
/// they can be tweened for as long as nothing that it depends on changes.
class Layout : public Widget {
public:
    /// Catches up now, for code that needs the result within the frame.
    virtual void Refresh() = 0;

private:
    void OnEnable() override { Refresh(); }
    void OnLateUpdate() override { Refresh(); }
};

}  // namespace brix
