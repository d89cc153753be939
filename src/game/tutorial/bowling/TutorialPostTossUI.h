#pragma once

#include "engine/scene/Component.h"
#include "game/frame/state/BowlerDataType.h"

namespace brix {

/// Asks for fast or spin bowling, which starts the bowling tutorial. When the countdown in its panel ends, it is fast.
class TutorialPostTossUI final : public Component {
public:
    Ref<GameObject> mainObject;

    void FastClicked() { Choose(BowlerDataType::Fast, "fast"); }
    void SpinClicked() { Choose(BowlerDataType::OffSpin, "spin"); }
    void HidePanel();

private:
    void OnEnable() override;
    void Choose(BowlerDataType kind, const char* analyticsName);
};

}  // namespace brix
