#pragma once

#include <string>

#include "engine/device/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace brix {

/// An engine with one empty canvas, and fingers to touch it with.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { root.Add<Canvas>(); }

    /// A solid, touchable box at `area`, measured from the parent's bottom left corner.
    static GameObject& AddBox(GameObject& parent, std::string name, Rect area) {
        GameObject& object = parent.AddChild(std::move(name));
        RectTransform& rect = RectTransform::Of(object);
        rect.anchorMax = {0, 0};
        rect.sizeDelta = area.Size();
        rect.SetAnchoredPosition(area.Center());
        object.Add<Image>().box = BoxStyle{};
        return object;
    }

    void Down(Vector2 at, int finger = 0) { Post({InputEvent::Kind::FingerDown, finger, at}); }
    void Move(Vector2 at, int finger = 0) { Post({InputEvent::Kind::FingerMove, finger, at}); }
    void Up(Vector2 at, int finger = 0) { Post({InputEvent::Kind::FingerUp, finger, at}); }
    void Tap(Vector2 at) {
        Down(at);
        Up(at);
    }
    void Swipe(Vector2 from, Vector2 to, int frames) {
        Down(from);
        for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Up(to);
    }
    /// For the next frame, at its end unless the event says when.
    void Post(InputEvent event) {
        if (!event.time) event.time = NextFrameTime();
        Input::Post(std::move(event));
        Step();
    }

    GameObject& root = GameObject::Create("Canvas");
};

}  // namespace brix
