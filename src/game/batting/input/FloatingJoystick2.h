#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/assets/AssetTypes.h"
#include "game/batting/input/Joystick.h"
#include "game/batting/input/StickMotion.h"
#include "game/frame/state/ShotType.h"

namespace brix {

/// A stick's picture at rest, then in use.
using StickSprites = std::array<Sprite, 2>;

/// The handle's width at rest and under the thumb, which it must be wide enough to show around.
inline constexpr float kRestingHandleSize = 155;
inline constexpr float kPressedHandleSize = 430;

/// The single shot stick. It comes to the finger, and once the first drag has picked a shot it jumps so that the place
/// where the drag picked it is on its far rim: that is the backlift, and the sweep through the centre is the stroke.
class FloatingJoystick2 : public Joystick {
public:
    static constexpr Vector2 defaultPosition{-475, 377};
    static constexpr float kRestingBaseSize = 330;

    StickSprites backgroundSprite;
    StickSprites handleSprite;
    /// A first drag longer than this, in radii of the base, picks the shot.
    float pickLength = 0;

    void SimulateOnPointerUp() { LetGo(); }

    /// While the stick is held, where the finger's way from the press first went further than `pickLength`. The way
    /// runs straight from each place that the screen reports to the next, so a fast drag is picked where it passed that
    /// length, not wherever the report after it finds the finger.
    std::optional<Vector2> PickPlace() const { return pickPlace; }
    /// That place and the moment when the finger passed it, on its way from the report before, which took the time
    /// between two touches at most.
    std::optional<StickPick> Pick() const;
    /// `angle` is that of the drag that picked the shot, and `place` where the finger was as it did.
    void UpdateJoystickShape(ShotType shotType, float angle, Vector2 place);
    void ResetJoystickShape();
    void UpdateJoystickSprite(const Sprite& bg, const Sprite& handleImage);
    void UpdateHandleSize(float size);
    void PassSpriteReference(const StickSprites& backgrounds, const StickSprites& handles);

private:
    void OnStart() override;
    void Press(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;

    /// A canvas point in radii of the base from its centre.
    Vector2 FromCentre(Vector2 place) const;
    /// How far along the finger's straight way from `from` to `to` it first goes further than `pickLength` from the
    /// base's centre.
    std::optional<float> ShareBeyondPick(Vector2 from, Vector2 to) const;

    /// Follows the finger of the last press.
    std::shared_ptr<const PointerEvent> currentEventData = std::make_shared<PointerEvent>();
    /// Where and when the screen last reported the finger, until the drag has picked a shot, and whether it had moved.
    Vector2 lastPlace;
    double lastReport = 0;
    bool wasOnTheMove = false;
    std::optional<Vector2> pickPlace;
    double pickTime = 0;
    /// The drag that picked the shot, on the canvas, and how long it took.
    Vector2 pickMove;
    double pickMoveTook = 0;
};

}  // namespace brix
