#pragma once

#include <array>
#include <memory>

#include "engine/assets/AssetTypes.h"
#include "game/batting/input/Joystick.h"
#include "game/frame/state/ShotType.h"

namespace brix {

/// A stick's picture at rest, then in use.
using StickSprites = std::array<Sprite, 2>;

/// The handle's width at rest and under the thumb, which it must be wide enough to show around.
inline constexpr float kRestingHandleSize = 155;
inline constexpr float kPressedHandleSize = 430;

/// The single shot stick. It comes to the finger, and once the first drag has picked a shot it jumps so that the finger
/// is on its far rim: that is the backlift, and the sweep through the centre is the stroke.
class FloatingJoystick2 : public Joystick {
public:
    static constexpr Vector2 defaultPosition{-475, 377};
    static constexpr float kRestingBaseSize = 330;

    StickSprites backgroundSprite;
    StickSprites handleSprite;

    void SimulateOnPointerUp() { LetGo(); }

    /// `angle` is that of the drag that picked the shot.
    void UpdateJoystickShape(ShotType shotType, float angle);
    void ResetJoystickShape();
    void UpdateJoystickSprite(const Sprite& bg, const Sprite& handleImage);
    void UpdateHandleSize(float size);
    void PassSpriteReference(const StickSprites& backgrounds, const StickSprites& handles);

private:
    void OnStart() override;
    void Press(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;

    /// Follows the finger of the last press.
    std::shared_ptr<const PointerEvent> currentEventData = std::make_shared<PointerEvent>();
};

}  // namespace brix
