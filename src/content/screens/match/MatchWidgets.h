#pragma once

#include <string>
#include <vector>

#include "content/theme/Controls.h"

namespace brix {
class ObjectivesUi;
}

/// The pieces that several match screens share.
namespace brix::ui {

/// The colour of a four, a six, a wicket or any other ball, by the way a scorer writes it.
Color OutcomeColor(const std::string& outcome);

struct OverRow {
    /// Each lies on a disc that takes its colour, and is unseen while the text is empty.
    std::vector<Ref<Text>> outcomes;
    std::vector<Ref<GameObject>> discs;
    std::vector<Ref<GameObject>> hollows;
};

/// The six balls of an over, spread over the width of `place` and as large as its height.
OverRow AddOverRow(Node parent, Place place);

struct ObjectiveList {
    std::vector<Ref<ObjectivesUi>> objectives;
    std::vector<Ref<Text>> rewards;
};

/// A level's three objectives with their stars and coins; 800 by 280 suits it.
ObjectiveList AddObjectiveList(Node parent, Place place);

struct Scoreline {
    Text& score;
    Text& overs;
    Text& target;
};

/// Three captioned figures side by side; 130 high suits it.
Scoreline AddScoreline(Node parent, Place place);

/// A large button with a picture above its label, for one of two choices. It is named after its label.
Button& AddChoiceCard(Node parent, Place place, const std::string& label, std::string picture);

struct BowlerCards {
    Button& fast;
    Button& spin;
};

/// The choice of bowler: two cards of `size`, `spacing` apart, at height `y`.
BowlerCards AddBowlerCards(Node parent, float y, Vector2 size, float spacing);

/// Counts down from ten in a draining ring, at height `y`, and raises `EVENT_TIMEOVER`.
GameObject& AddCountdown(Node step, float y);

}  // namespace brix::ui
