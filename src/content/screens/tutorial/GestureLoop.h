#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

class Image;

/// A drawn hand that shows a drag over and over: it lands, presses, travels and lifts.
class GestureLoop : public Component {
public:
    static constexpr float kSeconds = 1.9F;

    /// Adds the hand to `parent`; the drag's points are measured from the parent's centre.
    static GestureLoop& Add(GameObject& parent, float handSize);

    Vector2 from;
    Vector2 to;

    /// How much of the way the fingertip has come, from 0 to 1.
    float Progress() const;
    bool IsPressed() const;
    /// The seconds since it reached the middle of its way; negative before that.
    float SinceMidway() const;
    Vector2 Fingertip() const { return Lerp(from, to, Progress()); }
    void Restart();

private:
    void OnEnable() override { Restart(); }
    void OnUpdate() override;
    void Draw();

    Ref<Image> hand;
    float time = 0;
};

}  // namespace brix
