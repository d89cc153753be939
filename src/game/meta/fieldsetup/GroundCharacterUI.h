#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"

namespace brix {

class GroundControllerUI;
class Image;
class RectTransform;

/// One fielder's card in the field editor. It follows the finger; the ground decides where it ends up.
class GroundCharacterUI : public Component, public DragHandler {
public:
    Ref<GroundControllerUI> groundControllerUi;
    Ref<Image> pinOutline;
    /// A sibling that keeps under the card.
    Ref<RectTransform> fielderRange;
    Color selectedColor{0.9F, 0.9F, 0.9F, 1};
    Color normalColor{0.9F, 0.9F, 0.9F, 0.7F};

    /// Also the index of its placement in the team configuration.
    int indexNumber = 0;
    /// The point that it stands on, or is on its way to.
    int fieldPositionNumber = 0;
    int charId = 0;
    int currentZone = 0;

    /// From the centre of the ground.
    Vector2 Position() const;
    bool IsHeld() const { return finger.has_value(); }

    void SelectCard(bool selected);
    void UpdatePosition(Vector2 position);
    void PlaySwapAnimationAndUpdatePosition(Vector2 position);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    std::optional<int> finger;
    bool wasCardDragged = false;
    Tween scaleTweener;
    Tween swapTweener;
};

}  // namespace brix
