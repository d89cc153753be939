#pragma once

#include <string>

#include "engine/core/Action.h"
#include "game/frame/screens/Screen.h"

namespace brix {

class GameObject;

/// Says how to build a screen. `build` fills a root that already covers the canvas. The instance is named
/// "<name>(Clone)", after the screen's identifier unless a name is given.
void RegisterScreen(Screen screen, Action<GameObject&> build, std::string name = {});

/// Gives the scene being built its canvas, and a screen manager that knows every registered screen. Returns the canvas.
GameObject& AddScreenCanvas(std::string canvasName, Screen startupScreen);

}  // namespace brix
