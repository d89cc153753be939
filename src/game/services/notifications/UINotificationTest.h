#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Text;

/// A development button that makes every notification due within minutes.
class UINotificationTest : public Component {
public:
    static inline bool debugNotification = false;

    Ref<Text> label;

    void OnButtonClick();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace brix
