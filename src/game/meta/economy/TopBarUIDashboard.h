#pragma once

#include "game/meta/economy/TopBar.h"

namespace brix {

/// The top bar of the multiplayer dashboard.
class TopBarUIDashboard : public TopBar {
public:
    TopBarUIDashboard() { timerHolderEndPos.y = kShownTimerHeight; }

    void SettingsClicked() { ShowSettings(); }

private:
    static constexpr float kShownTimerHeight = -124;

    void OnEnable() override {
        EnableBlockerStatus(false);
        TopBar::OnEnable();
    }
};

}  // namespace brix
