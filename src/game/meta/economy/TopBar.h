#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brix {

class RectTransform;
class Text;

/// What the bars of both menus share: coins, lives, the timer that slides out while lives come back, and a blocker with
/// which popups shut off the whole screen behind them.
class TopBar : public Component {
public:
    void EnableBlockerStatus(bool isOn);
    virtual void UpdateCoinCount();
    void UpdateEnergyCountAndTimer();
    void ToggleEnergyTimerDisplay(const std::string& lives);
    void OnClickFeedback();
    static std::string GetCurrentLivesMsg();

    Ref<Text> coinCount;
    Ref<Text> currentLifeText;
    Ref<Text> lifeTimerText;
    Ref<GameObject> UiBlocker;
    Ref<RectTransform> timerHolder;
    Vector2 timerHolderStartPos{-320, -40};  ///< Hidden.
    Vector2 timerHolderEndPos{-320, -110};   ///< Shown.

protected:
    void OnEnable() override;
    void OnDisable() override { refresh.Stop(); }

    virtual bool IsTimerInUse() const { return true; }
    static void ShowSettings();

private:
    void OnEnergyChanged(const std::string& lives);
    void ShowEnergyTimer();
    void HideEnergyTimer();
    Tween SlideTimer(Vector2 to);

    RoutineHandle refresh;
    Tween slide;
};

}  // namespace brix
