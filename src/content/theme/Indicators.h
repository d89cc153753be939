#pragma once

#include <string>
#include <vector>

#include "content/theme/Basics.h"

/// The small pieces that show an amount or a state. Touches pass through them all.
namespace brix::ui {

struct Chip {
    Image& pill;
    Image& icon;
    Text& amount;
};

/// A currency's icon on the end of a dark pill with its amount; 240 by 68 suits it.
Chip AddChip(Node parent, Place place, std::string icon, std::string amount = "0");

/// A short word or a count on a coloured pill.
Text& AddBadge(Node parent, Place place, std::string text, Color color = kRed);

/// An icon and a text side by side, centred together, such as a reward or a price.
Text& AddIconLabel(Node parent, Place place, std::string icon, std::string text, const TextLook& look = kHeading);

struct StarRow {
    GameObject& root;
    /// Each lies on an empty star: show or hide its object.
    std::vector<Ref<Image>> stars;
};

/// Three stars as high as `place`, of which `earned` are lit. Arched, the middle one is larger and higher.
StarRow AddStars(Node parent, Place place, int earned = 0, bool arched = false);

/// A ring that empties clockwise with its fillAmount, on a dark disc.
Image& AddRingTimer(Node parent, Place place, Color color = kYellow);
Image& AddSpinner(Node parent, Place place);
/// Slowly turning rays of light, to put behind a prize.
Image& AddRays(Node parent, Place place, Color color = kYellow);

}  // namespace brix::ui
