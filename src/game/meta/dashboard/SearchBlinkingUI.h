#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace brix {

class Text;

/// The caption and the three running dots of the search for an opponent.
class SearchBlinkingUI final : public Component {
public:
    Ref<Text> infoSeassching;
    std::array<Ref<GameObject>, 3> dots;

    void StartDotsAnimation();
    void StopDelayDots() { DelayDots.Stop(); }
    void MatchFound();
    void MatchNotFound();
    void DisableMatchFound();

private:
    void OnEnable() override;
    void OnDisable() override { StopDelayDots(); }
    Routine RunDots();
    void ShowDots(bool shown);

    RoutineHandle DelayDots;
};

}  // namespace brix
