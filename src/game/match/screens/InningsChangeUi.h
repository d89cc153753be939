#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/frame/state/BowlerDataType.h"

namespace brix {

class Text;

/// The innings break of a two-player match. The side that has batted chooses its bowler against the clock, and both
/// phones play on shortly after. The roles are swapped only when it closes.
class InningsChangeUi final : public Component {
public:
    float autoCloseDelayInSeconds = 10;
    float closeDelay = 2;
    Ref<Text> timerText;
    Ref<Text> bowlerTargetText;
    Ref<Text> batterTargetText;
    Ref<Text> bowlerChoiceText;
    std::vector<Ref<Text>> overHistoryText;
    /// For the side that bats next, and for the side that bowls next.
    Ref<GameObject> battingGroup;
    Ref<GameObject> bowlingGroup;

    void OnFastClick() { Choose(BowlerDataType::Fast, false); }
    void OnSpinClick() { Choose(BowlerDataType::OffSpin, false); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void ShowSecondsLeft();
    void Choose(BowlerDataType kind, bool isDefault);
    void OnBowlerChosen(int kind);
    Routine DelayedCloseInningsChange();
    void Close();

    float timeDelta = 1;
    bool onDeliverySelected = false;
};

}  // namespace brix
