#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace brix {

/// Keeps the assist volumes at the bat, and in play only while the stroke passes through the hitting zone, so that a
/// held backlift or a finished swing hits nothing. A bat that is merely held there, swung a moment too soon, or
/// waved to and fro only deflects the ball.
class StrokeWindow : public Component {
public:
    Ref<GameObject> bat;
    /// Holds every assist volume. It stays upright, wherever the blade points.
    Ref<GameObject> volumes;
    /// Takes their place for a deflection. It stays in front of the batsman.
    Ref<GameObject> deadBatVolume;
    /// The zone, along a stroke that runs from 1 at the backlift to -1 at the finish.
    float opensAt = 0;
    float closesAt = 0;
    /// A stroke that has reached the zone counts as in it for at least this many seconds, so that the quickest swipe
    /// has as fair a chance as a slow one, at any frame rate.
    float shortestStay = 0;
    /// A stroke that gets no further for this many seconds has stopped.
    float longestPause = 0;
    /// Seconds after a stroke for which the ball still catches the edge.
    float edgeStay = 0;
    /// A stroke that comes sooner than this many seconds after another is rushed, and has no power.
    float recovery = 0;

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    /// Whether the stroke is in the zone, or has crossed it since the last frame.
    bool FollowStroke();
    bool HasFinishedWithin(float seconds) const;

    bool isStickHeld = false;
    /// Nothing before the first frame of a press.
    std::optional<float> lastAlong;
    bool wasInZone = false;
    double openUntil = 0;
    /// When the last stroke that got past the middle left the zone.
    std::optional<double> finishedAt;
    bool isRushed = false;
    /// The place along the stroke, and the time, at which it last counted as moving.
    float movedTo = 0;
    double movedAt = 0;
};

}  // namespace brix
