#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace brix {

/// Keeps the assist volumes at the bat, and in play only while the stroke passes through the hitting zone, so that a
/// held backlift or a finished swing hits nothing.
class StrokeWindow : public Component {
public:
    Ref<GameObject> bat;
    /// Holds every assist volume. It stays upright, wherever the blade points.
    Ref<GameObject> volumes;
    /// The zone, along a stroke that runs from 1 at the backlift to -1 at the finish.
    float opensAt = 0;
    float closesAt = 0;
    /// A stroke that has reached the zone counts as in it for at least this many seconds, so that the quickest swipe
    /// has as fair a chance as a slow one, at any frame rate.
    float shortestStay = 0;

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    /// Whether the stroke is in the zone, or has crossed it since the last frame.
    bool FollowStroke();

    bool isStickHeld = false;
    /// Nothing until the stick has been seen at the backlift.
    std::optional<float> lastAlong;
    bool wasInZone = false;
    double openUntil = 0;
};

}  // namespace brix
