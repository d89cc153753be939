#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Text;

/// Shows the round-trip time to the room relay, in milliseconds, every few seconds.
class HalvPingManager final : public Component {
public:
    Ref<Text> pingText;

private:
    void OnEnable() override;
    void ShowPing();

    RoutineHandle timer;
};

}  // namespace brix
