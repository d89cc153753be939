#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace brix {

/// Keeps its object turning about the vertical axis.
class Rotate : public Component {
private:
    static constexpr float kDegreesPerSecond = 100;

    void OnStart() override { angle = gameObject->EulerAngles(); }
    void OnUpdate() override {
        angle.y += kDegreesPerSecond * Time::Delta();
        gameObject->SetEulerAngles(angle);
    }

    Vector3 angle;
};

}  // namespace brix
