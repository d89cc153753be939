#pragma once

#include <string>

#include "content/theme/Place.h"
#include "content/theme/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

/// The plain pieces of a screen. Each Add function makes a child of `parent`, in front of the earlier ones.
namespace brix::ui {

/// An object, given as itself, as any component on it, or as a Ref to either.
struct Node {
    Node(GameObject& object) : object(object) {}
    Node(const Component& component) : object(*component.gameObject) {}
    template <class T>
    Node(const Ref<T>& ref) : Node(*ref) {}

    GameObject* operator->() const { return &object; }

    GameObject& object;
};

/// Renames a widget's object, for code that finds it by name.
template <class T>
T& Named(std::string name, T& widget) {
    Node(widget)->name = std::move(name);
    return widget;
}

/// Makes a widget start hidden.
template <class T>
T& Hidden(T& widget) {
    Node(widget)->SetActive(false);
    return widget;
}

RectTransform& SetPlace(Node node, Place place);
/// Gives the object a canvas that sorts at `order`, also inside another canvas.
Canvas& MakeCanvas(Node node, int order);
/// The object's fade group, which is added if it has none.
CanvasGroup& GroupOf(Node node);

/// An empty rectangle that holds other widgets.
GameObject& AddNode(Node parent, std::string name, Place place = Fill());
Text& AddLabel(Node parent, Place place, std::string text, const TextLook& look = kBody);
/// An icon or a picture, whole and in its own proportions. Touches pass through it.
Image& AddPicture(Node parent, Place place, std::string key, Color tint = kWhite);
/// Touches pass through it.
Image& AddBox(Node parent, Place place, const BoxStyle& box);
/// Stops touches.
Image& AddPanel(Node parent, Place place, Surface surface = Surface::Panel);
/// A picture that covers the whole parent and stops touches.
Image& AddBackdrop(Node parent, std::string key = "backdrops/menu");
/// Darkens the whole parent and stops touches.
Image& AddDim(Node parent, float alpha = 0.72F);
/// Draws nothing and takes touches.
Graphic& AddTouchArea(Node parent, std::string name, Place place = Fill());
/// A faint line as thick as `place`.
Image& AddDivider(Node parent, Place place);

// These centre their children, which give only their size.
LayoutGroup& AddRow(Node parent, Place place, float spacing = 24);
LayoutGroup& AddColumn(Node parent, Place place, float spacing = 16);
LayoutGroup& AddGrid(Node parent, Place place, int columns, float spacing = 16);

}  // namespace brix::ui
