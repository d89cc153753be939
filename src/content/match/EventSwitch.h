#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

/// Shows another object at some bus events and hides it at others.
class EventSwitch final : public Component {
public:
    using Events = std::vector<EventID>;

    EventSwitch(GameObject& target, Events showOn, Events hideOn)
        : target(target), showOn(std::move(showOn)), hideOn(std::move(hideOn)) {}

private:
    void OnEnable() override {
        for (const EventID event : showOn) Listen(this, event, [this] { target->SetActive(true); });
        for (const EventID event : hideOn) Listen(this, event, [this] { target->SetActive(false); });
    }

    Ref<GameObject> target;
    Events showOn;
    Events hideOn;
};

}  // namespace brix
