/*
 * Picks the cameras that make up the screen and converts between world and canvas points. OnScreen
 * works on a copy of the enabled list, and Main takes its last entry. Both conversions share
 * ViewToWorld and HalfHeight, which keeps them inverse to each other away from z = 0.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Display.h"
#include "engine/render/ActiveList.h"
#include "engine/scene/GameObject.h"

namespace brix {

Ref<Camera> Camera::Main() {
    const auto cameras = OnScreen();
    return cameras.empty() ? nullptr : cameras.back();
}

std::vector<Ref<Camera>> Camera::OnScreen() {
    auto cameras = ActiveList<Camera>::All();
    std::erase_if(cameras, [](Ref<Camera> camera) { return !camera->drawsToScreen; });
    // Stability keeps equal depths in the order of enabling, so the newest ends up last.
    std::stable_sort(cameras.begin(), cameras.end(), [](Ref<Camera> a, Ref<Camera> b) { return a->depth < b->depth; });
    const auto backmost = std::find_if(cameras.rbegin(), cameras.rend(),
                                       [](Ref<Camera> camera) { return camera->clear != Clear::DepthOnly; });
    // A reverse iterator's base lies one past its element, hence the - 1. Of Sky, SolidColor and
    // DepthOnly, back to front, the first is dropped.
    if (backmost != cameras.rend()) cameras.erase(cameras.begin(), backmost.base() - 1);
    return cameras;
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    const Vector3 seen = ViewToWorld().Inverse().Point(world);
    const Vector2 centre = Display::CanvasSize() / 2;
    if (seen.z == 0) return Vector3::From(centre);
    return Vector3::From(centre + seen.XY() * (centre.y / (HalfHeight() * seen.z)), seen.z);
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
    const Vector2 centre = Display::CanvasSize() / 2;
    return ViewToWorld().Point(Vector3::From((screen.XY() - centre) * (HalfHeight() * screen.z / centre.y), screen.z));
}

Matrix Camera::ViewToWorld() const {
    return Matrix::Compose(gameObject->Position(), gameObject->Rotation(), Vector3::One());
}

float Camera::HalfHeight() const {
    // The clamp keeps the tangent positive and finite; 90 degrees gives 1.
    return std::tan(math::Clamp(fieldOfView, 1.0F, 179.0F) / 2 * math::kDegToRad);
}

void Camera::OnEnable() {
    ActiveList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    ActiveList<Camera>::Remove(*this);
}

}  // namespace brix
