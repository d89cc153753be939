/*
 * Keeps the recipes for screens in Assets, under keys made from the screens' identifiers, and sets
 * up a canvas whose manager knows those keys. A screen has to be registered before AddScreenCanvas
 * runs, since the manager's list is filled just once, there.
 */
#include "content/screens/ScreenCatalogue.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "game/frame/screens/ScreenManager.h"

namespace brix {
namespace {

std::string KeyOf(Screen screen) {
    return "Screens/" + std::string(ToString(screen));
}

}  // namespace

void RegisterScreen(Screen screen, Action<GameObject&> build, std::string name) {
    const auto buildOnCanvas = [build = std::move(build)](GameObject& root) {
        RectTransform::Of(root);
        build(root);
    };
    if (name.empty()) name = ToString(screen);
    Assets::Register(KeyOf(screen), Template{std::move(name), Unowned(buildOnCanvas)});
}

GameObject& AddScreenCanvas(std::string canvasName, Screen startupScreen) {
    GameObject& canvas = GameObject::Create(std::move(canvasName));
    canvas.tag = ScreenManager::kCanvasTag;
    RectTransform::Of(canvas);
    canvas.Add<Canvas>();

    auto& manager = GameObject::Create("ScreenManager").Add<ScreenManager>();
    manager.m_CanvasParent = canvas;
    manager.m_StartupScreen = startupScreen;
    // The index doubles as the enum value, so kScreenNames must follow the order of Screen without
    // gaps. Screens that nobody registered are left out of the manager's list.
    for (std::size_t i = 0; i < std::size(kScreenNames); ++i) {
        const auto screen = static_cast<Screen>(i);
        if (Assets::IsRegistered(KeyOf(screen))) manager.m_Screens.try_emplace(screen, KeyOf(screen));
    }
    return canvas;
}

}  // namespace brix
