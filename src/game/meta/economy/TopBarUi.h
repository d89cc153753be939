#pragma once

#include "game/frame/screens/Screen.h"
#include "game/meta/economy/TopBar.h"

namespace brix {

/// The top bar of the career map. It stays out of sight during a match, and it opens and grants the welcome pack.
class TopBarUi : public TopBar {
public:
    static inline Ref<TopBarUi> Instance;

    /// Switches the blocker, if there is a bar.
    static void Block(bool isOn);
    /// Takes the bar out of sight, if there is one, for a lesson that is loaded in the map's place: the bar only goes
    /// with the map's scene, a frame after the lesson has arrived.
    static void HideForLesson();

    void UpdateCoinCount() override;
    void OpenSettings() { ShowSettings(); }
    /// For a test button.
    void OnClickLoseEnergy();

private:
    void OnCreate() override;
    void OnEnable() override;

    bool IsTimerInUse() const override;
    void OnScreenChange(Screen screen);
    Routine ShowWelcomeScreen();
    void OnCoinCollect();
    Routine AnimationOnCollect();

    RoutineHandle welcomeCheck;
    RoutineHandle grant;
};

}  // namespace brix
