#pragma once

#include <map>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/frame/assets/HalvGameObject.h"
#include "game/frame/screens/Screen.h"

namespace brix {

using ScreenObject = HalvGameObject;

enum class ScreenType {
    Additive,      ///< On top of what is shown.
    Replace,       ///< As the base screen; everything shown before is released.
    Additive_Hide  ///< On top, hiding the current screen until it closes.
};

/// Shows screens by identifier: one base screen and a stack of additive ones. A screen is made when it is asked for,
/// which as a rule takes until a later frame, and destroyed when it closes.
class ScreenManager : public Component {
public:
    static constexpr char kCanvasTag[] = "Canvas";

    static inline Ref<ScreenManager> Instance;
    /// Says which screen has been shown or returned to; not raised for `Additive_Hide`.
    static inline Signal<Screen> OnScreenChange;

    /// Ignores the current screen and unknown ones. `enableDelay` puts an additive screen off to the end of the frame.
    void ChangeScreen(Screen newScreen, ScreenType screenType, bool enableDelay);
    void CloseLastAdditiveScreen();
    /// Closes the additive screen that `part` belongs to, if it is still open. A screen that closes itself calls this,
    /// because another may have opened above it in the meantime.
    void CloseScreenOf(const GameObject& part);
    void RemoveAllScreens();

    /// A screen is current from the moment it is asked for.
    Screen GetCurrentScreen() const { return m_CurrentScreenType; }
    Screen GetPreviousScreenScreen() const { return m_PreviousScreenType; }
    Ref<GameObject> GetCanvasTransform() const;
    void DestroyScreenObject(ScreenObject& screen) { screen.Release(); }

    std::map<Screen, ScreenObject> m_Screens;
    Ref<GameObject> m_CanvasParent;
    Screen m_StartupScreen = Screen::Home;

private:
    void OnCreate() override;
    void OnStart() override;

    bool CanOpen(Screen screen) const;
    void OpenReplace(Screen screen);
    void OpenHiding(Screen screen, bool enableDelay);
    Task OpenAdditive(Screen screen, bool enableDelay, Action<> onShown);
    void InstantiateScreen(Screen screen, const Action<>& onShown);
    void SetShown(Screen screen, bool shown);
    void Release(Screen screen);
    bool IsOnStack(Screen screen) const;

    std::vector<Screen> m_AdditiveScreenStack;
    /// Waiting for the end of the frame, and so on no stack yet.
    std::vector<Screen> delayedScreens;
    Screen m_CurrentReplaceScreenType = Screen::None;
    Screen m_CurrentScreenType = Screen::None;
    Screen m_PreviousScreenType = Screen::None;
    bool hadCanvasParent = false;
};

}  // namespace brix
