#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>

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
    /// The game's own let-go forgets the pick too: no stroke is played from it.
    void LetGo() override;

    /// Where the finger of the last press first went further than `pickLength` from it, on its path between the last
    /// report inside and the first past: the shot is picked there, and the base placed from it, so that the same drag
    /// places it alike however often its screen reports it. It is kept until the next press, for the finger may lift
    /// in the frame that hands out the report.
    std::optional<Vector2> PickPlace() const;
    /// That place and the moment the finger passed it, with the pace of the finger's way there: over its last
    /// `kPaceSpan` into the first report past, or, for a drag that set off from a rest or its press less than that
    /// before, over its way from the first report whose moment the path knows (the first after a rest, whose set-off
    /// is a guess) on to the first report at least that long after it, as its moves come; a lift or a rest ends it
    /// sooner.
    std::optional<StickPick> Pick() const;
    std::optional<double> StrokeFrom() const override { return picked ? std::optional(picked->time) : std::nullopt; }
    std::optional<double> StrokeToldAt() const override {
        return picked ? std::optional(picked->reportedAt) : std::nullopt;
    }
    /// `angle` is that of the drag that picked the shot, and `place` where the finger was as it did.
    void UpdateJoystickShape(ShotType shotType, float angle, Vector2 place);
    /// Back to the resting shape; a base that a press has placed and a pick waits to be read against stays.
    void ResetJoystickShape(bool keepsBase = false);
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
    /// When and where the finger's path went past the pick length between a report inside it and the next, past it.
    std::pair<double, Vector2> Crossing(const FingerPath::Report& inside, const FingerPath::Report& past) const;

    /// Follows the finger of the last press.
    std::shared_ptr<const PointerEvent> currentEventData = std::make_shared<PointerEvent>();
    /// The finger's way over the last `kPaceSpan` of its known path: its pace at the pick.
    static constexpr double kPaceSpan = 1.0 / 60;
    /// Where and when the finger passed the pick length, and the stamp of the report that told of it.
    struct Picked {
        double time;
        Vector2 place;
        double reportedAt;
        /// The way that its pace is taken over, on the canvas, how long it took, and the stamp of the report that it
        /// ran to: the finger's last `kPaceSpan` up to the pick's report, or from where the path knows it on to the
        /// moves that follow, until the way spans that long.
        Vector2 way;
        double took = 0;
        double paceTo = 0;
        /// When and where the way known to the path starts, within `kPaceSpan` of the pick's report.
        std::pair<double, Vector2> paceFrom;
        bool isPaceKnown = false;
    };
    /// Takes the pick's pace over the finger's way from that moment and place to that report.
    void TakePace(std::pair<double, Vector2> from, const FingerPath::Report& to);
    std::optional<Picked> picked;
};

}  // namespace brix
