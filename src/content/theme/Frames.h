#pragma once

#include <string>

#include "content/theme/Controls.h"

/// The large pieces that give a screen its shape.
namespace brix::ui {

struct Popup {
    Image& dim;
    Image& panel;
    /// The room under the title, within the panel's margins: 100 narrower and 130 lower than the panel.
    GameObject& body;
    Text& title;
    /// Named "Close"; absent from a popup that cannot be closed.
    Ref<Button> close;
};

enum class Closable { No, Yes };

/// Dims the parent and eases a titled panel in at its centre. Up to 1700 by 920 fits every window.
Popup AddPopup(Node parent, std::string title, Vector2 size, Closable closable = Closable::Yes);

/// A title on a slanted strip; 100 high suits it.
Text& AddRibbon(Node parent, Place place, std::string title, ButtonKind color = ButtonKind::Secondary);

struct Header {
    /// Named "Back".
    Button& back;
    Text& title;
};

/// A back button and a title in the top left corner of a full screen; it takes the top 150 units.
Header AddHeader(Node parent, std::string title);

struct Coach {
    GameObject& root;
    Image& figure;
    Image& bubble;
    /// Dark on white; the bubble grows upwards with it.
    Text& speech;
};

enum class Side { Left, Right };

/// The coach stands in a bottom corner of the parent and speaks. `pose` is a picture in coach/. Touches pass through.
Coach AddCoach(Node parent, std::string speech, const std::string& pose = "explain", Side side = Side::Left,
               float bubbleWidth = 820);

/// Shows a short message over everything for a moment, in place of the last one. It needs no screen.
void Toast(std::string message, float seconds = 2.5F);

}  // namespace brix::ui
