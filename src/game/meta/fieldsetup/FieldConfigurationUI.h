#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

/// The field editor's screen: it closes with a flourish, and keeps an unsent edit while the game is out of focus.
class FieldConfigurationUI : public Component {
public:
    Ref<GameObject> fieldObject;
    /// The local position to which the ground shrinks away.
    Vector3 endPosition;

    void CloseSettings();

private:
    void OnApplicationFocus(bool focused) override;

    bool isClosing = false;
};

}  // namespace brix
