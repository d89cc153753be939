/*
 * Answers what a player can see and what a touch would reach, both from the list that
 * PlaceGraphics returns, back to front. ListNodes turns that list into controls and texts, and
 * FrontmostAt searches it from the end for the graphic under a point. PressTarget joins the two by
 * climbing from a graphic to the object that handles its presses. FindTapPoint uses one list for
 * both, so the node it finds and the hit it checks belong to the same moment.
 */
#include "engine/ui/CanvasQuery.h"

#include <fmt/core.h>
#include <algorithm>
#include <cctype>
#include <ranges>
#include <span>

#include "engine/device/Display.h"
#include "engine/ui/Control.h"
#include "engine/ui/PlacedGraphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace brix {
namespace {

constexpr float kLeastReadableAlpha = 0.05F;

bool HandlesPresses(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](Component* component) {
        return component->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(component);
    });
}

bool HidesAllBehind(const PlacedGraphic& placed) {
    // A gap of less than one canvas unit is let pass, so rounding does not stop a full-screen
    // picture from counting.
    const Vector2 uncovered = Display::CanvasSize() - placed.VisibleBounds().Size();
    return uncovered.x < 1 && uncovered.y < 1 && placed.color.a >= 1 && placed.graphic->IsOpaque();
}

GameObject* FrontmostAt(std::span<const PlacedGraphic> graphics, Vector2 point) {
    const auto hit = std::find_if(graphics.rbegin(), graphics.rend(),
                                  [point](const PlacedGraphic& placed) { return placed.IsHit(point); });
    return hit == graphics.rend() ? nullptr : hit->graphic->gameObject.Get();
}

VisibleNode* FindControl(std::vector<VisibleNode>& nodes, const GameObject* object) {
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [object](const VisibleNode& node) {
        return node.control && node.object.Get() == object;
    });
    // Points into `nodes`, so it is good only until the next node is added.
    return found == nodes.rend() ? nullptr : &*found;
}

void ListControl(const PlacedGraphic& placed, std::vector<VisibleNode>& nodes) {
    GameObject* target = placed.touchable ? PressTarget(placed.graphic->gameObject.Get()) : nullptr;
    // Several graphics may lead to one control, such as a button's background and icon. The first
    // one, furthest back, adds the node and settles its rectangle.
    if (!target || FindControl(nodes, target)) return;
    const auto* control = target->Get<Control>();
    // An object that handles presses without being a Control has no switch, so it counts as
    // interactable.
    nodes.push_back({target, target->name, "", placed.toCanvas.Bounds(placed.TouchRect()).Intersection(placed.clip),
                     true, !control || control->IsInteractable()});
}

void ListText(const PlacedGraphic& placed, std::vector<VisibleNode>& nodes) {
    const auto* label = dynamic_cast<const Text*>(placed.graphic);
    if (!label || label->text.empty() || placed.color.a < kLeastReadableAlpha) return;
    GameObject& object = *label->gameObject;
    VisibleNode* control = FindControl(nodes, PressTarget(&object));
    // Has to come before push_back, which may move the nodes and leave `control` dangling. Later
    // labels find the text filled and leave it alone.
    if (control && control->text.empty() && control->object->Get<Control>()) control->text = label->PlainText();
    nodes.push_back({object, object.name, label->PlainText(), placed.VisibleBounds()});
}

std::vector<VisibleNode> ListNodes(std::span<const PlacedGraphic> graphics) {
    std::vector<VisibleNode> nodes;
    for (const PlacedGraphic& placed : graphics) {
        // Clears before listing, so the covering picture can still appear as a control itself.
        if (HidesAllBehind(placed)) nodes.clear();
        if (placed.VisibleBounds().IsEmpty()) continue;
        ListControl(placed, nodes);
        ListText(placed, nodes);
    }
    return nodes;
}

bool SameButForCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::vector<VisibleNode> VisibleNodes() {
    return ListNodes(PlaceGraphics(PressFeedback::Ignored));
}

GameObject* HitTest(Vector2 point) {
    return FrontmostAt(PlaceGraphics(PressFeedback::Ignored), point);
}

GameObject* PressTarget(GameObject* touched) {
    while (touched && !HandlesPresses(*touched)) touched = touched->Parent();
    return touched;
}

TapPoint FindTapPoint(std::string_view nameOrLabel) {
    const auto graphics = PlaceGraphics(PressFeedback::Ignored);
    const auto nodes = ListNodes(graphics);
    TapPoint result{.error = fmt::format("no visible control \"{}\"", nameOrLabel)};
    for (const auto& node : std::views::reverse(nodes)) {
        // Names have to match exactly and count only for controls; texts match in any case, so
        // "play" finds a button labelled "Play".
        const bool matches = (node.control && node.name == nameOrLabel) || SameButForCase(node.text, nameOrLabel);
        const GameObject* target = matches ? PressTarget(node.object.Get()) : nullptr;
        if (!target) continue;

        const Vector2 centre = node.rect.Center();
        GameObject* hit = FrontmostAt(graphics, centre);
        // Compares press targets, not graphics, so a hit on the button's own label or icon counts
        // as reaching the button.
        if (PressTarget(hit) == target) {
            // A heading on a panel that takes touches may read the same as the button that is meant.
            if (node.control) return {centre};
            // A matching text is kept as second choice while the search goes on for a control.
            // Replacing the whole result also clears the error, and a point once found is not
            // replaced by an error.
            if (!result.point) result = {centre};
        } else if (hit && !result.point) {
            result.error = fmt::format("\"{}\" is covered by {}", nameOrLabel, hit->Path());
        }
    }
    return result;
}

}  // namespace brix
