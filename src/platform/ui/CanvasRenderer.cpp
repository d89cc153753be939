/*
 * Turns a list of draw items into GL calls, back to front. Draw sets the pixel scale and the
 * target that the helpers read, asks for the pictures, skips what a covering item hides and has
 * each remaining shape's Paint build triangles in one shared mesh. Submit hands that mesh to the
 * batch and empties it. The batch reaches GL at the end, or earlier when a camera view has to draw
 * between items.
 */
#include "platform/ui/CanvasRenderer.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>

#include "engine/device/Display.h"

namespace brix::platform {
namespace {

/// Smaller letters are rasterised at twice their size, so that they stay sharp between two pixels.
constexpr float kOversampleBelow = 40;
constexpr float kLargestGlyph = 512;

float ScaleOf(const DrawItem& item) {
    return std::max(item.toCanvas.xAxis.Length(), item.toCanvas.yAxis.Length());
}

/// The scale to rasterise for. It moves in coarse steps, or a widget that swells would be rasterised on every frame.
float RasterScale(const DrawItem& item) {
    const float scale = ScaleOf(item);
    // Scale 1.3 gives 2, 2.5 still gives 2 and 2.6 gives 4, so the scale exceeds the result by a
    // quarter at most.
    return scale <= 1.25F ? 1 : std::exp2(std::ceil(std::log2(scale / 1.25F)));
}

BoxStyle Greyed(BoxStyle box) {
    for (Color* color : {&box.top, &box.bottom, &box.borderColor, &box.lipColor}) {
        color->r = color->g = color->b = 0.3F * color->r + 0.59F * color->g + 0.11F * color->b;
    }
    return box;
}

// Decides both whether blending is turned off and whether the items beneath are skipped, so
// whatever may let the background through has to fail here. A radius or a slant brings softened
// edges.
bool IsSolid(const BoxStyle& box) {
    return box.radius == 0 && box.slant == 0 && box.borderWidth == 0 && box.shadowColor.a == 0 && box.top.a >= 1 &&
           box.bottom.a >= 1;
}

}  // namespace

CanvasRenderer::CanvasRenderer(FontLibrary& fonts, const std::string& assetsDir)
    : sprites(assetsDir), glyphs(fonts), batch(assetsDir) {}

bool CanvasRenderer::HidesWorld(const DrawList& list) {
    // At zero there is no scale to measure with. Otherwise the scale and target of the last Draw
    // are used.
    if (pixelsPerUnit == 0) return false;
    return std::any_of(list.rbegin(), list.rend(), [this](const DrawItem& item) { return CoversCanvas(item); });
}

void CanvasRenderer::Draw(const DrawList& list, int width, int height, const CameraPainter& paintCamera) {
    target = {0, 0, width, height};
    pixelsPerUnit = static_cast<float>(height) / Display::CanvasSize().y;
    cameraPainter = &paintCamera;

    // All the new pictures are started before any is waited for.
    for (const DrawItem& item : list) PreparePicture(item, item.clip.IsEmpty() ? Need::Soon : Need::Now);
    // Nothing below the last covering item can show, so painting starts there. Without one the
    // search ends at the first item.
    size_t first = list.empty() ? 0 : list.size() - 1;
    while (first > 0 && !CoversCanvas(list[first])) --first;
    for (size_t i = first; i < list.size(); ++i) {
        std::visit([&](const auto& shape) { Paint(list[i], shape); }, list[i].shape);
    }
    batch.Flush(Display::CanvasSize(), target);
    // Trimming waits for the flush, because the gathered runs still name their textures by id.
    sprites.Trim();
    glyphs.Trim();
}

void CanvasRenderer::Prepare(const DrawList& foreseen) {
    for (const DrawItem& item : foreseen) PreparePicture(item, Need::Someday);
}

void CanvasRenderer::PreparePicture(const DrawItem& item, Need need) {
    const auto* sprite = std::get_if<SpriteShape>(&item.shape);
    // The width has to be worked out as in Place, or the picture made ready is not the one asked
    // for later.
    if (sprite) sprites.Prepare(sprite->key, RasterWidth(item, SizeOf(item, *sprite)), item.greyed, need);
}

void CanvasRenderer::Paint(const DrawItem& item, const BoxStyle& box) {
    // The last argument is one screen pixel in the item's own units: 2 pixels per unit at scale 2
    // make 0.25.
    mesh.AddBox(item.rect, item.greyed ? Greyed(box) : box, item.color, 1 / (pixelsPerUnit * ScaleOf(item)));
    if (item.fillAmount < 1) mesh.KeepFilled(item.rect, item.fillDirection, item.fillAmount);
    Submit(item, 0, IsSolid(box) && item.color.a >= 1);
}

void CanvasRenderer::Paint(const DrawItem& item, const SpriteShape& sprite) {
    const auto [raster, quad, uv] = Place(item, sprite);
    if (!raster) return;
    mesh.AddQuad(quad, Premultiplied(item.color), uv);
    if (item.fillAmount < 1) mesh.KeepFilled(quad, item.fillDirection, item.fillAmount);
    Submit(item, raster->texture->Id(), raster->opaque && item.color.a >= 1);
}

void CanvasRenderer::Paint(const DrawItem& item, const TextShape& text) {
    const TextStyle& style = *text.style;
    // The outline's width is given for style.size: 2 at size 20 becomes 4 when the text is laid
    // out at 40.
    const float outline = style.outlineWidth * text.layout->fontSize / style.size;
    if (style.shadowColor.a > 0) PaintGlyphs(item, *text.layout, style.shadowOffset, outline, style.shadowColor);
    if (outline > 0) PaintGlyphs(item, *text.layout, {}, outline, style.outlineColor);
    PaintGlyphs(item, *text.layout, {}, 0, std::nullopt);
}

void CanvasRenderer::PaintGlyphs(const DrawItem& item, const TextLayout& layout, Vector2 offset, float outline,
                                 std::optional<Color> color) {
    const float shownSize = layout.fontSize * pixelsPerUnit * RasterScale(item);
    const float pixelSize =
        std::clamp(std::round(shownSize * (shownSize < kOversampleBelow ? 2 : 1)), 1.0F, kLargestGlyph);
    const float texel = layout.fontSize / pixelSize;
    const int outlinePixels = static_cast<int>(std::ceil(outline / texel));
    const bool atRest = item.toCanvas.yAxis == Vector2{0, 1};

    unsigned page = 0;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const auto& [texture, quad, uv] =
            glyphs.Get(placed.font, placed.code, static_cast<int>(pixelSize), outlinePixels);
        if (!texture) continue;
        // A batch run has one texture, so a change of page hands over the letters so far. At the
        // first glyph the mesh is empty and nothing is added.
        if (texture != page) Submit(item, page, false);
        page = texture;

        Vector2 pen = placed.pen + offset;
        // Moves the pen to a whole pixel row: with 2 pixels per unit, 10.3 becomes 10.5. Text
        // scaled or turned is left alone, as its units do not match the rows.
        if (atRest) pen.y -= std::remainder(pen.y + item.toCanvas.origin.y, 1 / pixelsPerUnit);
        // The caller's colour wins, then the glyph's own, then the item's. The first two take only
        // their alpha from the item.
        const std::optional<Color> own = color ? color : placed.color;
        mesh.AddQuad({pen.x + quad.x * texel, pen.y + quad.y * texel, quad.width * texel, quad.height * texel},
                     Premultiplied(own ? *own * Color{1, 1, 1, item.color.a} : item.color), uv);
    }
    Submit(item, page, false);
}

void CanvasRenderer::Paint(const DrawItem& item, const CutoutShape& cutout) {
    mesh.AddCutout(item.rect, cutout.hole, cutout.radius, item.color);
    Submit(item, 0, false);
}

void CanvasRenderer::Paint(const DrawItem& item, const CameraShape& view) {
    const PixelRect viewport = ToPixels(item.toCanvas.Bounds(item.rect));
    if (!*cameraPainter || viewport.width <= 0 || viewport.height <= 0) return;
    // What lies beneath must be drawn before the camera's view. Flush also turns the scissor test
    // off, so the scissor is set after it.
    batch.Flush(Display::CanvasSize(), target);
    const PixelRect clip = ToPixels(item.clip.Intersection(item.toCanvas.Bounds(item.rect)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.x, clip.y, clip.width, clip.height);
    (*cameraPainter)(*view.camera, viewport);
}

void CanvasRenderer::Submit(const DrawItem& item, unsigned texture, bool opaque) {
    // An empty mesh could still open a run in the batch, so it is held back.
    if (!mesh.indices.empty()) batch.Add(mesh, item.toCanvas, {texture, ToPixels(item.clip), opaque});
    mesh.Clear();
}

Vector2 CanvasRenderer::SizeOf(const DrawItem& item, const SpriteShape& sprite) {
    const Vector2 natural = sprites.NaturalSize(sprite.key);
    if (natural.x <= 0) return {};
    // The braces make minmax return copies; with two plain arguments it would return references to
    // temporaries. A 100 by 50 picture in a 200 by 200 rect is scaled by 2 for Contain and by 4
    // otherwise.
    const auto [least, most] = std::minmax({item.rect.width / natural.x, item.rect.height / natural.y});
    return natural * (sprite.fit == ImageFit::Contain ? least : most);
}

float CanvasRenderer::RasterWidth(const DrawItem& item, Vector2 size) const {
    return size.x * pixelsPerUnit * RasterScale(item);
}

CanvasRenderer::PlacedSprite CanvasRenderer::Place(const DrawItem& item, const SpriteShape& sprite) {
    const Vector2 size = SizeOf(item, sprite);
    if (size.x <= 0 || item.clip.IsEmpty()) return {};

    const Rect& rect = item.rect;
    PlacedSprite placed{sprites.Get(sprite.key, RasterWidth(item, size), item.greyed), rect};
    if (sprite.fit == ImageFit::Contain) {
        placed.quad = {rect.Center().x - size.x / 2, rect.Center().y - size.y / 2, size.x, size.y};
    } else if (sprite.fit == ImageFit::Cover) {
        // A 400 by 200 picture in a 200 by 200 rect shows half its width, from 0.25 to 0.75.
        const Vector2 shown{rect.width / size.x, rect.height / size.y};
        placed.uv = {(1 - shown.x) / 2, (1 - shown.y) / 2, shown.x, shown.y};
    }
    return placed;
}

bool CanvasRenderer::CoversCanvas(const DrawItem& item) {
    if (item.color.a < 1 || item.fillAmount < 1 || item.toCanvas.xAxis.y != 0) return false;
    if (ToPixels(item.clip.Intersection(item.toCanvas.Bounds(item.rect))) != target) return false;
    if (const auto* box = std::get_if<BoxStyle>(&item.shape)) return IsSolid(*box);
    const auto* sprite = std::get_if<SpriteShape>(&item.shape);
    if (!sprite || sprite->fit == ImageFit::Contain) return false;
    // Without a raster the item does not count as covering, so what lies beneath is still drawn.
    const SpriteCache::Raster* raster = Place(item, *sprite).raster;
    return raster && raster->opaque;
}

// Rounds edges, not sizes, so that neighbours share them: at 1.5 pixels per unit, 0 to 1 and 1 to
// 2 become 0 to 2 and 2 to 3.
PixelRect CanvasRenderer::ToPixels(const Rect& rect) const {
    const auto round = [this](float units) { return static_cast<int>(std::lround(units * pixelsPerUnit)); };
    return {round(rect.x), round(rect.y), round(rect.x + rect.width) - round(rect.x),
            round(rect.y + rect.height) - round(rect.y)};
}

}  // namespace brix::platform
