/*
 * Builds the plain widgets from which the larger pieces are put together. AddNode makes and places
 * a child object, and the other Add functions put a component on such a child, fill in its fields
 * and return it by reference, so a caller can go on adjusting it. The more specific widgets start
 * from AddBox or AddPicture, which switch raycastTarget off, so those that must stop touches
 * switch it on again afterwards.
 */
#include "content/theme/Basics.h"
#include "game/frame/screens/Touchable.h"

namespace brix::ui {
namespace {

constexpr Color kDim = Color::Hex(0x030822);

LayoutGroup& AddLayout(GameObject& object, LayoutGroup::Flow flow, float spacing) {
    auto& group = object.Add<LayoutGroup>();
    group.flow = flow;
    group.spacing = spacing;
    return group;
}

}  // namespace

// Overwrites the anchors, size and position but does not set the pivot; callers that need another
// pivot set it themselves afterwards.
RectTransform& SetPlace(Node node, Place place) {
    RectTransform& rect = RectTransform::Of(node.object);
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.sizeDelta = place.sizeDelta;
    rect.SetAnchoredPosition(place.position);
    return rect;
}

Canvas& MakeCanvas(Node node, int order) {
    RectTransform::Of(node.object);
    Canvas* canvas = node->Get<Canvas>();
    // An existing canvas is reused, so a second call only changes its order.
    if (!canvas) canvas = &node->Add<Canvas>();
    canvas->sortingOrder = order;
    canvas->overrideSorting = true;
    return *canvas;
}

CanvasGroup& GroupOf(Node node) {
    auto* group = node->Get<CanvasGroup>();
    // Looking before adding matters because the fades in Motion.cpp call this at every step; they
    // must keep finding the same group.
    return group ? *group : node->Add<CanvasGroup>();
}

GameObject& AddNode(Node parent, std::string name, Place place) {
    GameObject& object = parent->AddChild(std::move(name));
    SetPlace(object, place);
    return object;
}

Text& AddLabel(Node parent, Place place, std::string text, const TextLook& look) {
    auto& label = AddNode(parent, "Label", place).Add<Text>();
    label.text = std::move(text);
    label.style = look.style;
    label.color = look.color;
    return label;
}

Image& AddPicture(Node parent, Place place, std::string key, Color tint) {
    auto& image = AddNode(parent, "Picture", place).Add<Image>();
    image.sprite = Sprite{std::move(key)};
    image.color = tint;
    image.raycastTarget = false;
    return image;
}

Image& AddBox(Node parent, Place place, const BoxStyle& box) {
    auto& image = AddNode(parent, "Box", place).Add<Image>();
    image.box = box;
    image.raycastTarget = false;
    return image;
}

Image& AddPanel(Node parent, Place place, Surface surface) {
    Image& panel = Named("Panel", AddBox(parent, place, BoxOf(surface)));
    // AddBox has just switched this off; without it, touches on the panel would reach whatever
    // lies behind.
    panel.raycastTarget = true;
    return panel;
}

Image& AddBackdrop(Node parent, std::string key) {
    Image& backdrop = Named("Backdrop", AddPicture(parent, Fill(), std::move(key)));
    // Cover replaces the usual whole-picture fit, so that no strip of the parent stays bare when
    // the proportions differ.
    backdrop.fit = ImageFit::Cover;
    backdrop.raycastTarget = true;
    return backdrop;
}

Image& AddDim(Node parent, float alpha) {
    Image& dim = Named("Dim", AddBox(parent, Fill(), {}));
    dim.color = kDim.WithAlpha(alpha);
    dim.raycastTarget = true;
    return dim;
}

Graphic& AddTouchArea(Node parent, std::string name, Place place) {
    return AddNode(parent, std::move(name), place).Add<Touchable>();
}

Image& AddDivider(Node parent, Place place) {
    return Named("Divider", AddBox(parent, place, FlatBox(kMuted.WithAlpha(0.22F))));
}

LayoutGroup& AddRow(Node parent, Place place, float spacing) {
    return AddLayout(AddNode(parent, "Row", place), LayoutGroup::Flow::Row, spacing);
}

LayoutGroup& AddColumn(Node parent, Place place, float spacing) {
    return AddLayout(AddNode(parent, "Column", place), LayoutGroup::Flow::Column, spacing);
}

LayoutGroup& AddGrid(Node parent, Place place, int columns, float spacing) {
    LayoutGroup& grid = AddLayout(AddNode(parent, "Grid", place), LayoutGroup::Flow::Grid, spacing);
    // Only the grid needs a column count, so it is set here and not in AddLayout.
    grid.columns = columns;
    return grid;
}

}  // namespace brix::ui
