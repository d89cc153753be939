#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "game/delivery/input/DeliveryType.h"
#include "game/delivery/input/SwipeLine.h"

namespace brix {

class Line;

/// The swipe pad of a match and of the tutorial. The finger drags a ball icon up the screen: how far it goes is the
/// delivery's length, how it leans is the line, and the bounce marker shows the result. Subclasses open the pad and
/// bowl what it reads.
class BowlingSwipe : public Component, public DragHandler {
public:
    /// The least shares of the full swipe, in percent, for the lengths 3, 1 and 7. Anything shorter is length 5.
    struct LengthBands {
        int length3;
        int length1;
        int length7;
    };

    Ref<GameObject> BounceIndicatorParent;
    /// Its up axis points down the screen: from the end of a straight swipe to its start.
    Ref<GameObject> angleRefrenceHolder;
    /// The ball icon.
    Ref<GameObject> currentDelivery;
    /// The pad: a child of this object, with the area that takes touches.
    Ref<GameObject> containerMain;
    Ref<Line> lineRender;
    /// In canvas units.
    int totalSwipeLength = 179;

    /// For the chosen bowler kind and button; throws when either is out of range.
    std::string GetDeliveryKey(int distance, int angle, SwipeType swipeType) const;
    int GetLength(int distance) const;
    bool IsOpen() const { return canInputDelivery; }
    bool IsHeld() const { return finger.has_value(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    explicit BowlingSwipe(LengthBands bands) : bands(bands) {}

    void OnStart() override;
    /// Follows the bowler kind and the chosen button.
    void OnEnable() override;

    virtual int MeasureFullSwipe() const = 0;
    /// The icon has followed the finger to `height` above its rest.
    virtual void OnIconLifted(float /*height*/) {}
    /// The finger was lifted, and the pad has closed.
    virtual void OnSwiped(const std::string& deliveryKey) = 0;

    /// Measures anew each time, as the window may have changed its shape.
    void OpenInput();
    /// Also drops a swipe that is under way, and hides the pad.
    void CloseInput();
    void ShowMarkerAt(const std::string& deliveryKey);

    int currentBallNumber = DeliveryType::kStraightButton;
    /// 0 fast, 1 spin.
    int currentBowler = 0;
    bool canInputDelivery = false;

private:
    void OnUpdate() override;

    std::string ReadSwipe() const;
    void SlideMarker(float share);

    const LengthBands bands;
    /// The finger that holds the icon; any other is ignored.
    std::optional<int> finger;
    bool isAiming = false;
    Vector2 startPosition;
    Vector2 endPosition;
    /// From the icon's anchor.
    Vector3 startCurrentDeliverPosition;
};

}  // namespace brix
