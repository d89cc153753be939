#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brix {

class Payload;
class Slider;
class Text;

/// The start-up progress bar. Each EVENT_TRIGGER_LOADING_PERCENTAGE with false moves it a step, but never fills it; one
/// with true runs it to the end, where it raises EVENT_TRIGGER_LOADING_DONE. Steps take turns through one gate, and
/// each holds it for a moment after it has moved. The bar starts afresh whenever it is enabled.
class LoadingPercentage : public Component {
public:
    /// The whole percents in a share from 0 to 1.
    static int GetPercentage(float value) { return static_cast<int>(value * 100); }

    Ref<Slider> slider;
    Ref<Text> percentage;
    std::string supportedString = "%";

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLoadingPercentageRecived(const Payload& finish);
    Task Finish();
    /// Waits for the gate, then starts moving the bar towards `value`, though not past `limit`.
    Task SetValue(float value, float duration, float limit = 1);
    void OnStepComplete();
    void ReleaseGate();
    void UpdatePercentageText();
    bool IsFull() const;

    bool canWait = false;  ///< The gate is taken.
    bool doNeedtOcomplete = false;
    bool loadCompleted = false;
    RoutineHandle hold;
};

}  // namespace brix
