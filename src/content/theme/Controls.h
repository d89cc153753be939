#pragma once

#include <string>

#include "content/theme/Basics.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

/// The pieces that the player works. Each takes touches over at least kLeastTouchSize, however small it is drawn.
namespace brix::ui {

/// Named after its label. About 120 high suits it; `icon` stands before the label.
Button& AddButton(Node parent, Place place, std::string label, ButtonKind kind = ButtonKind::Main,
                  const std::string& icon = "");
Button& AddIconButton(Node parent, std::string name, Place place, const std::string& icon,
                      ButtonKind kind = ButtonKind::Quiet);
/// Only words, such as "Skip" or a link.
Button& AddTextButton(Node parent, Place place, std::string label);
/// Turns any panel, picture or node into a button that presses and clicks like the others.
Button& MakeButton(Node node);
/// The first text on or below a widget, such as a button's label. Throws if there is none.
Text& LabelOf(Node node);

/// An on/off switch; 150 by 76 suits it.
Toggle& AddSwitch(Node parent, std::string name, Place place, bool on = false);
Toggle& AddCheckbox(Node parent, std::string name, Place place, bool on = false);
InputField& AddInput(Node parent, std::string name, Place place, std::string placeholder);

/// Shows a value and takes no touches; 28 to 44 high suits it.
Slider& AddProgressBar(Node parent, Place place, Color color = kYellow);
Slider& AddSlider(Node parent, std::string name, Place place);

/// Add the rows to its `content`, a column that grows with them and makes them as wide as itself.
ScrollView& AddScrollList(Node parent, Place place, float spacing = 12);
/// A card for a scroll list or a column; a column's rows need a `width`.
Image& AddListRow(Node parent, float height = 110, Surface surface = Surface::Card, float width = 0);
/// Page `i` is `content`'s child `i`, as high as the view; the page that is shown is centred.
PagedView& AddPagedView(Node parent, Place place, int pageCount, float pageWidth);

}  // namespace brix::ui
