/*
 * Turns requests for screens into instances and records what is open: a base screen, a stack of
 * additive screens and a list of requests waiting for the end of the frame. ChangeScreen checks a
 * request, passes it to one of three openers and marks the screen current, without waiting for its
 * instance. Closing releases instances, then picks the next current screen from the stack or the
 * base and announces it.
 */
#include "game/frame/screens/ScreenManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/core/Diagnostics.h"
#include "engine/scene/GameObject.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {

void ScreenManager::OnCreate() {
    Instance = this;
    // Lets InstantiateScreen tell a parent that has since gone from one that was never assigned;
    // only the former is looked up again by tag.
    hadCanvasParent = static_cast<bool>(m_CanvasParent);
}

void ScreenManager::OnStart() {
    if (GlobalVariables::IsPlayerComingFromFirstTimeOnboarding) m_StartupScreen = Screen::SinglePlayerHUD;
    ChangeScreen(m_StartupScreen, ScreenType::Replace, true);
}

void ScreenManager::ChangeScreen(Screen newScreen, ScreenType screenType, bool enableDelay) {
    if (!CanOpen(newScreen)) return;
    if (screenType == ScreenType::Replace) {
        OpenReplace(newScreen);
    } else if (screenType == ScreenType::Additive_Hide) {
        OpenHiding(newScreen, enableDelay);
    } else {
        OpenAdditive(newScreen, enableDelay, {this, [newScreen] { OnScreenChange(newScreen); }});
    }
    // This comes after the openers because they read the old current screen as the one to release
    // or cover.
    m_PreviousScreenType = std::exchange(m_CurrentScreenType, newScreen);
}

bool ScreenManager::CanOpen(Screen screen) const {
    const auto refuse = [screen](std::string_view before, std::string_view after) {
        EngineLog::Error(fmt::format("{}{}{}", before, ToString(screen), after));
        return false;
    };
    if (screen == m_CurrentScreenType) {
        return refuse("Same active screen is trying to open   ",
                      "chekout if same screen is already active in screen or not");
    }
    if (!m_Screens.contains(screen)) {
        return refuse("Could not find ", " screen key/enum within Screen Manager inspector window");
    }
    if (m_Screens.at(screen).assetRefObj.empty()) {
        return refuse("Could not find prefab for ",
                      " screen you can assign the empty field through the Screen Manager inspector window");
    }
    return true;
}

void ScreenManager::OpenReplace(Screen screen) {
    // The list is a copy taken at the time of the request, so additive screens opened while the
    // new one loads are not in it. With Home as base and Settings on top, a change to HUD lists
    // Settings, Settings, Home. The new screen is struck out, or it would be released as soon as
    // it had taken over.
    std::vector<Screen> outgoing = m_AdditiveScreenStack;
    outgoing.insert(outgoing.begin(), m_CurrentScreenType);
    outgoing.push_back(m_CurrentReplaceScreenType);
    std::erase(outgoing, screen);

    // Runs only once the instance has been made, so the old screens stay up while it loads and
    // also if loading fails.
    const auto takeOver = [this, screen, outgoing] {
        SetShown(screen, true);
        OnScreenChange(screen);
        // A screen opened since the request stays on the stack, or it could never be closed.
        std::erase(m_AdditiveScreenStack, screen);
        for (const Screen old : outgoing) {
            Release(old);
            std::erase(m_AdditiveScreenStack, old);
        }
    };
    InstantiateScreen(screen, {this, takeOver});
    // Recorded at once, so that a second replacement asked for during loading also lists this
    // screen for release.
    m_CurrentReplaceScreenType = screen;
}

void ScreenManager::OpenHiding(Screen screen, bool enableDelay) {
    if (IsOnStack(screen)) return;
    // The covered screen is captured by value now, because ChangeScreen has moved the current
    // screen on by the time a delayed callback runs.
    OpenAdditive(screen, enableDelay, {this, [this, covered = m_CurrentScreenType] { SetShown(covered, false); }});
}

Task ScreenManager::OpenAdditive(Screen screen, bool enableDelay, Action<> onShown) {
    if (enableDelay) {
        delayedScreens.push_back(screen);
        co_await EndOfFrame();
        // The erase both takes the request off the list and tells whether it was still there. Zero
        // means it was withdrawn during the wait, for instance by Release or RemoveAllScreens.
        const bool isStillWanted = std::erase(delayedScreens, screen) > 0;
        if (!isStillWanted || !IsAlive()) co_return;
    }
    InstantiateScreen(screen, onShown);
    if (!IsOnStack(screen)) m_AdditiveScreenStack.push_back(screen);
}

void ScreenManager::InstantiateScreen(Screen screen, const Action<>& onShown) {
    if (hadCanvasParent && !m_CanvasParent) m_CanvasParent = GetCanvasTransform();
    m_Screens.at(screen).Instantiate(m_CanvasParent.Get(), false, Unowned([onShown](bool success) {
                                         if (success) onShown();
                                     }));
}

void ScreenManager::CloseLastAdditiveScreen() {
    if (m_AdditiveScreenStack.empty()) return;
    const Screen closing = m_AdditiveScreenStack.back();
    m_AdditiveScreenStack.pop_back();
    Release(closing);
    // A screen that destroyed itself when it was covered, as the pause popup does, cannot be returned to.
    while (!m_AdditiveScreenStack.empty() && m_Screens.at(m_AdditiveScreenStack.back()).HasLostInstance()) {
        Release(m_AdditiveScreenStack.back());
        m_AdditiveScreenStack.pop_back();
    }

    if (!m_AdditiveScreenStack.empty()) {
        m_CurrentScreenType = m_AdditiveScreenStack.back();
    } else if (m_CurrentReplaceScreenType != Screen::None) {
        m_CurrentScreenType = m_CurrentReplaceScreenType;
        m_PreviousScreenType = Screen::None;
    }
    SetShown(m_CurrentScreenType, true);
    // Kept apart because the next step may make a waiting screen current, while listeners must
    // hear which one was returned to. With Settings under Pause and Cup waiting, closing Pause
    // shows and announces Settings, but leaves Cup current and Settings previous.
    const Screen uncovered = m_CurrentScreenType;
    // A popup that asks for its successor and then closes itself leaves that successor current.
    if (!delayedScreens.empty()) m_PreviousScreenType = std::exchange(m_CurrentScreenType, delayedScreens.back());
    OnScreenChange(uncovered);
}

void ScreenManager::CloseScreenOf(const GameObject& part) {
    // Climbs from the part through its parents until it meets the screen's root or runs out. A
    // screen whose instance is null ends the climb at null too, and so doesn't match.
    const auto found = std::ranges::find_if(m_AdditiveScreenStack, [&](Screen screen) {
        const GameObject* root = m_Screens.at(screen).GetObj().Get();
        const GameObject* ancestor = &part;
        while (ancestor && ancestor != root) ancestor = ancestor->Parent();
        return ancestor != nullptr;
    });
    if (found == m_AdditiveScreenStack.end()) return;
    const Screen closing = *found;
    if (closing == m_AdditiveScreenStack.back()) return CloseLastAdditiveScreen();
    // A screen below the top goes quietly: the current screen stays as it is and no change is
    // announced.
    m_AdditiveScreenStack.erase(found);
    Release(closing);
}

void ScreenManager::RemoveAllScreens() {
    delayedScreens.clear();
    // The stack is emptied before its screens are released. No change is announced here.
    for (const Screen screen : std::exchange(m_AdditiveScreenStack, {})) Release(screen);
    Release(m_CurrentReplaceScreenType);
    m_PreviousScreenType = m_CurrentReplaceScreenType = m_CurrentScreenType = Screen::None;
}

Ref<GameObject> ScreenManager::GetCanvasTransform() const {
    return GameObject::FindWithTag(kCanvasTag);
}

void ScreenManager::SetShown(Screen screen, bool shown) {
    if (!m_Screens.contains(screen)) return;
    if (const auto instance = m_Screens.at(screen).GetObj()) instance->SetActive(shown);
}

void ScreenManager::Release(Screen screen) {
    std::erase(delayedScreens, screen);
    // None can arrive here: the first replacement after start lists it as both the current and the
    // base screen.
    if (m_Screens.contains(screen)) DestroyScreenObject(m_Screens.at(screen));
}

bool ScreenManager::IsOnStack(Screen screen) const {
    return std::ranges::count(m_AdditiveScreenStack, screen) > 0;
}

}  // namespace brix
