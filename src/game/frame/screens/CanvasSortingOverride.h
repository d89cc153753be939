#pragma once

#include "engine/ui/Canvas.h"

namespace brix {

/// The layers of the interface, from the back.
enum class CanvasSortingOrder {
    NormalSceen = 0,
    Popup = 2,
    LoadingScreen = 3,
    SpecialPopup = 4,
    MultiplayerAccountUI = 5,
    NetworkError = 10,
};

/// Puts the canvas on its object in one of the interface's layers, wherever it hangs.
class CanvasSortingOverride : public Component {
public:
    explicit CanvasSortingOverride(CanvasSortingOrder order = CanvasSortingOrder::NormalSceen)
        : canvasSortingOrder(order) {}

    CanvasSortingOrder canvasSortingOrder;

private:
    // Not at the first update: a screen can be drawn before that.
    void OnCreate() override {
        const Ref<Canvas> canvas = gameObject->Get<Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = static_cast<int>(canvasSortingOrder);
    }
};

}  // namespace brix
