#pragma once

#include "engine/scene/Component.h"

namespace brix {

class PagedView;

/// Holds the map still while the coach points at the bowling tutorial's level.
class BowlingTutorialCareermapCoachVarek : public Component {
public:
    Ref<PagedView> ScrollRect;

private:
    void OnStart() override { StartRoutine(LockScrolling()); }
    void OnDisable() override;

    Routine LockScrolling();
};

}  // namespace brix
