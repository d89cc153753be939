#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Gives the button or toggle on its object a click. A toggle's first change is silent: that is its screen setting it.
class HalvSoundButton : public Component {
private:
    void OnStart() override;
    void OnToggled();

    bool didIgnoreFirstToggle = false;
};

}  // namespace brix
