/*
 * Builds triangles for boxes, pictures and cutouts, with soft edges made of narrow bands that fade
 * to clear. Boxes, shadows and cutouts come from Rings, which lays outlines with equal numbers of
 * points inside each other and stitches neighbours together. Partial fills work on finished
 * triangles: KeepFilled cuts each one along straight lines and rebuilds the mesh. Parts are
 * appended back to front, and y points up.
 */
#include "platform/ui/CanvasMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace brix::platform {
namespace {

using Vertex = CanvasMesh::Vertex;
using Polygon = std::vector<Vertex>;

constexpr float kHalfTurn = std::numbers::pi_v<float>;
// Fading a premultiplied colour to all zeros thins it without darkening it: halfway, opaque white
// is 0.5 in all four channels.
constexpr Color kClear{0, 0, 0, 0};
constexpr float kCutoutRim = 10;
constexpr int kCutoutSteps = 12;
constexpr int kMostCornerSteps = 20;
/// The share of a shadow's darkness that is left part of the way out; bends its fall-off from a straight line.
constexpr float kShadowKnee = 0.22F;

/// Builds nested outlines of a rounded rectangle, from the outside in, and joins each to the one before.
class Rings {
public:
    // HalfSide reads the member rect, so rect has to stay declared before radius.
    Rings(CanvasMesh& mesh, const Rect& rect, float radius, float slant, int cornerSteps)
        : mesh(mesh), rect(rect), radius(std::min(radius, HalfSide())), slant(slant), steps(cornerSteps) {}

    void Add(float inset, Color color) { Add(inset, color, color, false); }

    // A positive inset goes inwards, a negative one outwards. The corner changes with it, radius 8
    // at inset 3 leaving 5, so the outlines stay parallel. The first colour belongs to the top, or
    // to the left if sideways, and the last to the opposite edge.
    void Add(float inset, Color first, Color last, bool sideways) {
        inset = std::min(inset, HalfSide());
        const auto start = static_cast<std::uint32_t>(mesh.vertices.size());
        const float corner = std::max(0.0F, radius - inset);
        const Vector2 reach{rect.width / 2 - inset - corner, rect.height / 2 - inset - corner};
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Vector2 hub{quarter % 3 == 0 ? reach.x : -reach.x, quarter < 2 ? reach.y : -reach.y};
            // Includes the last step: the end of one corner and the start of the next share an
            // angle but not a hub, and the line between them is the straight side.
            for (int step = 0; step <= steps; ++step) {
                const float angle =
                    static_cast<float>(quarter * steps + step) / static_cast<float>(steps) * kHalfTurn / 2;
                const Vector2 at = hub + Vector2{std::cos(angle), std::sin(angle)} * corner;
                const float along = 0.5F + (sideways ? at.x / rect.width : -at.y / rect.height);
                mesh.vertices.push_back({rect.Center() + at + Vector2{at.y * slant, 0}, Lerp(first, last, along)});
            }
        }
        if (outer) Join(*outer, start);
        outer = start;
    }

    /// Closes the innermost outline.
    void Fill() {
        // A zigzag between the two sides has shorter edges than a fan, which a software renderer rewards.
        for (std::uint32_t a = *outer, b = *outer + Count() - 1; a + 1 < b; ++a, --b) {
            // With 8 points the pairs (0, 7), (1, 6) and (2, 5) give two triangles each, the 6
            // that an octagon needs.
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, b, a + 1, b - 1, b});
        }
    }

private:
    float HalfSide() const { return std::min(rect.width, rect.height) / 2; }
    std::uint32_t Count() const { return 4 * (steps + 1); }

    // Point i of one outline meets point i of the next, which works because both have Count()
    // points. The modulo closes the loop.
    void Join(std::uint32_t a, std::uint32_t b) {
        for (std::uint32_t i = 0; i < Count(); ++i) {
            const std::uint32_t next = (i + 1) % Count();
            mesh.indices.insert(mesh.indices.end(), {a + i, a + next, b + i, a + next, b + next, b + i});
        }
    }

    CanvasMesh& mesh;
    Rect rect;
    float radius;
    float slant;
    int steps;
    std::optional<std::uint32_t> outer;
};

/// Enough to stay within a third of a pixel of the true arc.
int CornerSteps(const Rect& rect, float radius, float pixel) {
    // The gap between chord and arc is about 0.31 * radius / (steps * steps), so the square root
    // holds it steady: 16 pixels take 4 steps, 100 take 10. Rings divides by the steps, so even a
    // square corner needs one.
    const float pixels = std::min({radius, rect.width / 2, rect.height / 2}) / pixel;
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(pixels))), 1, kMostCornerSteps);
}

void AddShadow(CanvasMesh& mesh, Rect rect, const BoxStyle& style, float alpha, int steps) {
    const Color color = Premultiplied(style.shadowColor * Color{1, 1, 1, alpha});
    const float blur = style.shadowBlur;
    rect.x += style.shadowOffset.x;
    rect.y += style.shadowOffset.y;
    Rings rings(mesh, rect, style.radius, style.slant, steps);
    rings.Add(-blur, kClear);
    // With blur 10 the outlines lie 10 and 4 outside and 5 inside. An even fall-off would leave
    // 40% of the darkness at the middle one; the knee leaves 22%.
    rings.Add(-blur * 0.4F, Lerp(kClear, color, kShadowKnee));
    rings.Add(blur * 0.5F, color);

    // A solid box hides the middle of its shadow.
    const float shift = std::max(std::abs(style.shadowOffset.x), std::abs(style.shadowOffset.y));
    if (style.top.a < 1 || style.bottom.a < 1) {
        rings.Fill();
    } else if (shift > blur * 0.5F) {
        // The offset uncovers this much of the shadow's inside: moved by 6 with blur 4, the dark
        // band must reach 6 inwards, not just 2, to meet the box.
        rings.Add(shift, color);
    }
}

/// The part of a convex polygon that lies on the `normal` side of the line through `point`.
Polygon Cut(const Polygon& polygon, Vector2 point, Vector2 normal) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float aSide = Dot(a.position - point, normal);
        const float bSide = Dot(b.position - point, normal);
        if (aSide >= 0) kept.push_back(a);
        if ((aSide >= 0) == (bSide >= 0)) continue;
        // One side is negative and the other is not, so the divisor cannot be zero. Distances 3
        // and -1 give t = 0.75. Colour and uv are taken at the same point, so gradients and
        // pictures stay in place.
        const float t = aSide / (aSide - bSide);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)});
    }
    return kept;
}

void AddPolygon(CanvasMesh& mesh, const Polygon& polygon) {
    const auto start = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
    // A fan needs a convex polygon. Fewer than three points, as after a full cut, add no triangle.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {start, start + i - 1, start + i});
    }
}

// Sweeps from the top, clockwise for side 1 and the other way for -1. The cutting normal points to
// the swept side of the hand: for side 1 and amount 0.25 it is (0, 1), which leaves the upper
// right quarter. Past a half the swept area is no longer convex, so it is put together from two
// pieces.
void AddSwept(CanvasMesh& mesh, const Polygon& polygon, Vector2 centre, float side, float amount) {
    const float angle = amount * 2 * kHalfTurn;
    const Vector2 behindHand{-side * std::cos(angle), std::sin(angle)};
    const Polygon firstHalf = Cut(polygon, centre, {side, 0});
    if (amount <= 0.5F) return AddPolygon(mesh, Cut(firstHalf, centre, behindHand));
    AddPolygon(mesh, firstHalf);
    AddPolygon(mesh, Cut(Cut(polygon, centre, {-side, 0}), centre, behindHand));
}

void AddFilled(CanvasMesh& mesh, const Polygon& polygon, const Rect& rect, FillDirection direction, float amount) {
    const auto addUpTo = [&](Vector2 way) {
        // For Right, amount 0.25 of a width of 200 puts the edge 50 from the left. Only the far
        // side is cut, so a soft rim outside the starting edge survives.
        const Vector2 edge = rect.Center() + Vector2{way.x * rect.width, way.y * rect.height} * (amount - 0.5F);
        AddPolygon(mesh, Cut(polygon, edge, -way));
    };
    switch (direction) {
        case FillDirection::Right: return addUpTo({1, 0});
        case FillDirection::Left: return addUpTo({-1, 0});
        case FillDirection::Up: return addUpTo({0, 1});
        case FillDirection::Down: return addUpTo({0, -1});
        case FillDirection::Clockwise: return AddSwept(mesh, polygon, rect.Center(), 1, amount);
        case FillDirection::Anticlockwise: return AddSwept(mesh, polygon, rect.Center(), -1, amount);
    }
}

}  // namespace

void CanvasMesh::Clear() {
    vertices.clear();
    indices.clear();
}

// Takes a colour that is already premultiplied, unlike AddBox and AddCutout. The vertical uv is
// flipped because y runs up in the mesh but down in the picture.
void CanvasMesh::AddQuad(const Rect& rect, Color color, const Rect& uv) {
    const auto start = static_cast<std::uint32_t>(vertices.size());
    for (const Vector2 at : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        vertices.push_back({{rect.x + rect.width * at.x, rect.y + rect.height * at.y},
                            color,
                            {uv.x + uv.width * at.x, uv.y + uv.height * (1 - at.y)}});
    }
    indices.insert(indices.end(), {start, start + 1, start + 2, start, start + 2, start + 3});
}

void CanvasMesh::AddBox(const Rect& rect, const BoxStyle& style, Color tint, float pixel) {
    const int steps = CornerSteps(rect, style.radius, pixel);
    const Rect withLip{rect.x, rect.y - style.lipHeight, rect.width, rect.height + style.lipHeight};
    if (style.shadowColor.a > 0) AddShadow(*this, withLip, style, tint.a, std::max(2, steps * 2 / 3));

    // Square boxes keep hard edges, so that neighbours meet without a seam.
    const float soft = style.radius > 0 || style.slant != 0 ? pixel / 2 : 0;
    if (style.lipHeight > 0) {
        const float height = std::min(rect.height, 2 * (style.radius + style.lipHeight));
        // Rings slants about its own centre, so a lip shorter than the box is shifted to line up
        // with the box's sides: heights 30 and 100 with slant 0.2 give -7.
        const float shift = (height - rect.height) / 2 * style.slant;
        Rings lip(*this, {withLip.x + shift, withLip.y, rect.width, height}, style.radius, style.slant, steps);
        lip.Add(-soft, kClear);
        lip.Add(soft, Premultiplied(style.lipColor * tint));
        lip.Fill();
    }

    Rings rings(*this, rect, style.radius, style.slant, steps);
    if (soft > 0) rings.Add(-soft, kClear);
    // At least a pixel wide, so that border - soft does not fall below soft and the outlines keep
    // their order.
    const float border = style.borderWidth > 0 ? std::max(style.borderWidth, pixel) : 0;
    if (border > 0) {
        rings.Add(soft, Premultiplied(style.borderColor * tint));
        rings.Add(border - soft, Premultiplied(style.borderColor * tint));
    }
    rings.Add(border + soft, Premultiplied(style.top * tint), Premultiplied(style.bottom * tint), style.sideways);
    if (style.top.a > 0 || style.bottom.a > 0) rings.Fill();
}

void CanvasMesh::AddCutout(const Rect& rect, const Rect& hole, float radius, Color color) {
    Rings rings(*this, hole, radius, 0, kCutoutSteps);
    // Far enough out to enclose rect wherever the hole lies; the four cuts below trim it back.
    // They cut the whole mesh, including anything added before.
    const float beyondEverything = 2 * (rect.width + rect.height + Distance(hole.Center(), rect.Center()));
    rings.Add(-beyondEverything, Premultiplied(color));
    rings.Add(-kCutoutRim, Premultiplied(color));
    rings.Add(0, kClear);
    for (auto side : {FillDirection::Right, FillDirection::Left, FillDirection::Up, FillDirection::Down}) {
        KeepFilled(rect, side, 1);
    }
}

void CanvasMesh::KeepFilled(const Rect& rect, FillDirection direction, float amount) {
    CanvasMesh kept;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Polygon triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        AddFilled(kept, triangle, rect, direction, amount);
    }
    *this = std::move(kept);
}

}  // namespace brix::platform
