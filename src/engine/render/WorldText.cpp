/*
 * Shows a string as a painted picture on a unit quad. Submit repaints only when the text changes,
 * while colour, size and fit are worked out anew each time.
 */
#include "engine/render/WorldText.h"

#include "engine/core/Services.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"

namespace brix {
namespace {

constexpr int kFontPixels = 96;
constexpr float kUnitsPerFontSize = 0.1F;

}  // namespace

void WorldText::Submit(RenderQueue& queue) {
    auto* painter = Services::Find<TextPainter>();
    if (!painter || text.empty()) return;
    if (text != painted) {
        // Noted before painting, so a text that yields no bitmap is not tried again until it
        // changes.
        painted = text;
        material = Material::Overlay(color);
        material->doubleSided = false;
        material->bitmap = painter->Paint(text, kFontPixels);
        quad = Primitives::Quad({1, 1});
    }
    if (!material->bitmap) return;
    material->color = color;

    const Vector2 pixels{static_cast<float>(material->bitmap->width), static_cast<float>(material->bitmap->height)};
    // At font size 10, 96 pixels become 1 unit.
    Vector2 size = pixels * (fontSize * kUnitsPerFontSize / kFontPixels);
    // Both sides shrink together to keep the letters' shape: 4 by 1 with a greatest width of 2
    // becomes 2 by 0.5.
    if (maxSize.x > 0 && size.x > maxSize.x) size *= maxSize.x / size.x;
    if (maxSize.y > 0 && size.y > maxSize.y) size *= maxSize.y / size.y;
    queue.Add(quad, {&material, 1}, gameObject->WorldMatrix() * Matrix::Compose({}, {}, Vector3::From(size, 1)), false);
}

}  // namespace brix
