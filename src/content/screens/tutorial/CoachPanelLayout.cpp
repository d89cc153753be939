/*
 * Lays out a coach panel from a backdrop, a coach with stacked poses, and a text box with a
 * progress bar, and stores each in the CoachPanel's fields. Creation order is drawing order, so
 * the box lies over the coach and both lie over the backdrop.
 */
#include "content/screens/tutorial/CoachPanelLayout.h"

#include "content/theme/Kit.h"
#include "game/tutorial/common/CoachPanel.h"

namespace brix {
namespace {

using namespace ui;

/// Sunk a little, so that the bounce of his entrance does not lift his waist off the edge of the screen.
constexpr Place kCoachPlace = Bottom(-579, -10, 760, 760);
// Spans -190 to 850 across, which leaves 9 units to the coach, whose picture ends at -579 + 380 =
// -199.
constexpr Place kBoxPlace = Bottom(330, 70, 1040, 250);

}  // namespace

void LayOutCoachPanel(GameObject& parent, CoachPanel& panel, const std::vector<std::string>& poses) {
    const BoxStyle dusk{.top = kInk.WithAlpha(0.05F), .bottom = kInk.WithAlpha(0.6F)};
    panel.panelBGCG = GroupOf(Named("Background", AddBox(parent, Fill(), dusk)));

    // An empty node of its own marks the end of his entrance, so it stays put while the coach is
    // moved.
    panel.coachRectForAnimationEndPosition = RectTransform::Of(AddNode(parent, "CoachPlace", kCoachPlace));
    GameObject& coach = AddNode(parent, "Coach", kCoachPlace);
    panel.coachRectForAnimation = RectTransform::Of(coach);
    // The order of `poses` becomes the index in coachHolder.
    for (const std::string& pose : poses)
        panel.coachHolder.push_back(AddPicture(coach, Fill(), "coach/" + pose).gameObject);

    Image& box = Named("InstructionBox", AddBox(parent, kBoxPlace, BoxOf(Surface::Panel)));
    panel.InstructionBoxWithSliderRT = box.GetRect();
    panel.InstructionBoxWithSliderCG = GroupOf(box);
    panel.instructionText = AddLabel(box, Fill(50, 44, 50, 64), "", kHeading.Sized(58).Wrapped());
    panel.InstructionBoxWithSlider = AddProgressBar(box, BottomStrip(28, 20, 60), kYellow);
}

}  // namespace brix
