#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/render/Layers.h"
#include "engine/scene/Component.h"

namespace brix {

/// A perspective view along its object's +z. Screen points are canvas units from the bottom left.
class Camera : public Component {
public:
    enum class Clear { Sky, SolidColor, DepthOnly };

    /// Of the enabled cameras that draw to the screen, the one with the greatest depth, and of those the newest.
    static Ref<Camera> Main();
    /// The cameras that make up the picture behind the canvas, back to front, without those that others hide.
    static std::vector<Ref<Camera>> OnScreen();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3F;
    float farClip = 400;
    float depth = 0;
    Clear clear = Clear::Sky;
    Color background = Color::Hex(0x0B1433);
    LayerMask layers = MaskOf(kWorldLayer);
    /// False for a camera that a canvas widget shows; that one draws over whatever lies behind the widget.
    bool drawsToScreen = true;

    /// z is the distance in front of the camera, and negative behind it.
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;

    /// The camera's place, without scale.
    Matrix ViewToWorld() const;
    /// Half the height of the view at a distance of 1.
    float HalfHeight() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brix
