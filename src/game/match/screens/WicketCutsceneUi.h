#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Holds play up for three seconds after a wicket, unless it is skipped.
class WicketCutsceneUi final : public Component {
public:
    void OnClickSkip();

private:
    void OnEnable() override;
    Routine FinishInTime();

    bool hasTrigerredContinue = false;
};

}  // namespace brix
