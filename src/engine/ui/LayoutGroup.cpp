/*
 * Arranges children in steps that build on one another: nested layouts settle first, then the
 * children are resized, their layouts run again, and they are placed. The group's size and
 * settings and the children's ids and sizes are compared with those of the last arrangement, and
 * if they are equal nothing moves. Positions are not compared, so a tween can move a child
 * undisturbed.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <numeric>

namespace brix {
namespace {

constexpr Vector2 kTopLeft{0, 1};

// Starts one spacing short, as there is one gap fewer than lengths: 10, 20 and 30 with spacing 5
// give 70.
float Total(const std::vector<float>& lengths, float spacing) {
    return std::accumulate(lengths.begin(), lengths.end(), lengths.empty() ? 0 : -spacing,
                           [spacing](float sum, float length) { return sum + length + spacing; });
}

void RefreshLayoutsOf(const GameObject& object) {
    for (Component* component : object.Components()) {
        auto* layout = dynamic_cast<Layout*>(component);
        if (layout && layout->IsEnabled()) layout->Refresh();
    }
}

}  // namespace

void LayoutGroup::Refresh() {
    for (const GameObject* child : gameObject->Children()) {
        if (child->IsActiveSelf()) RefreshLayoutsOf(*child);
    }
    CollectInputs();
    if (inputs == arrangedFor) return;
    ResizeChildren();
    // A child that fits its content must do so again, now that it has its width.
    for (const RectTransform* child : children) RefreshLayoutsOf(*child->gameObject);
    Arrange();
    // Arranging may have changed the sizes, so they are collected again; otherwise the next
    // Refresh would see a difference and arrange once more.
    CollectInputs();
    arrangedFor = inputs;
}

void LayoutGroup::CollectInputs() {
    children.clear();
    inputs.clear();
    for (const Vector2 setting :
         {GetRect().Size(), padding, alignment, Vector2{spacing, static_cast<float>(columns)}}) {
        inputs.push_back({{}, setting});
    }
    for (const GameObject* child : gameObject->Children()) {
        RectTransform* rect = RectTransform::Find(*child);
        if (!rect || rect->ignoreLayout || !child->IsActiveSelf()) continue;
        children.push_back(rect);
        inputs.push_back({rect->Id(), rect->Size()});
    }
}

void LayoutGroup::ResizeChildren() {
    const Vector2 room = GetRect().Size() - padding * 2;
    const auto count = static_cast<float>(children.size());
    const auto along = flow == Flow::Row ? &Vector2::x : &Vector2::y;
    const auto across = flow == Flow::Row ? &Vector2::y : &Vector2::x;
    for (RectTransform* child : children) {
        Vector2 size = child->Size();
        if (stretchAcross && flow != Flow::Grid) size.*across = room.*across;
        // With room for 320, spacing 10 and three children, each gets (320 - 20) / 3 = 100.
        if (shareLength && flow != Flow::Grid) size.*along = (room.*along - spacing * (count - 1)) / count;
        // Both anchors meet in one point, so `sizeDelta` is the full size, which Arrange relies
        // on. The size was read before the anchors moved.
        child->anchorMin = child->anchorMax = kTopLeft;
        child->sizeDelta = size;
    }
}

void LayoutGroup::Arrange() {
    // A row is a grid of one line and a column a grid of one file, with tracks as big as what is in them.
    const size_t count = children.size();
    const size_t perLine = std::max<size_t>(1, flow == Flow::Row ? count : flow == Flow::Grid ? columns : 1);
    std::vector<float> widths(std::min(perLine, count));
    // Rounded up: 7 children at 3 per line need 3 lines.
    std::vector<float> heights((count + perLine - 1) / perLine);
    for (size_t i = 0; i < count; ++i) {
        widths[i % perLine] = std::max(widths[i % perLine], children[i]->sizeDelta.x);
        heights[i / perLine] = std::max(heights[i / perLine], children[i]->sizeDelta.y);
    }

    const Vector2 needed = Vector2{Total(widths, spacing), Total(heights, spacing)} + padding * 2;
    Vector2 size = GetRect().Size();
    if (fitContent) {
        size = flow == Flow::Row ? Vector2{needed.x, size.y} : Vector2{size.x, needed.y};
        GetRect().SetSize(size);
    }

    // Cells run downwards but alignment counts upwards, so y is flipped: (0, 1) gives (0, 0), and
    // spare room falls to the right and below.
    const Vector2 lead{alignment.x, 1 - alignment.y};
    const Vector2 start = padding + (size - needed) * lead;
    Vector2 cell = start;
    for (size_t i = 0; i < count; ++i) {
        RectTransform& child = *children[i];
        const Vector2 track{widths[i % perLine], heights[i / perLine]};
        const Vector2 corner = cell + (track - child.sizeDelta) * lead;
        // Turns y upwards again and moves from the corner to the pivot: a 100 by 40 child with a
        // central pivot and its corner at (0, 0) goes to (50, -20).
        child.SetAnchoredPosition(Vector2{corner.x, -corner.y} + child.sizeDelta * (child.pivot - kTopLeft));
        cell.x += track.x + spacing;
        if ((i + 1) % perLine == 0) cell = {start.x, cell.y + track.y + spacing};
    }
}

}  // namespace brix
