#pragma once

#include "game/frame/screens/ScreenManager.h"

namespace brix {

/// Base for a screen that replaces itself with another.
class ScreenBase : public Component {
public:
    void ChangeScreen(Screen newState) { ScreenManager::Instance->ChangeScreen(newState, ScreenType::Replace, true); }
};

}  // namespace brix
