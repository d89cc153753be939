/*
 * Builds a row of buttons in a hollow panel and keeps one of them lit. A tap runs Select, which
 * restyles all the buttons, and then fires onSelected, so listeners find the new choice in place.
 */
#include "content/theme/Tabs.h"

#include "content/theme/Controls.h"

namespace brix::ui {
namespace {

constexpr float kInset = 8;

}  // namespace

void Tabs::Select(int index) {
    selected = index;
    BoxStyle lit = BoxOf(ButtonKind::Secondary);
    // The well's 24 less 8 / 2 gives a radius of 20.
    lit.radius = BoxOf(Surface::Well).radius - kInset / 2;
    lit.lipHeight = lit.shadowColor.a = 0;
    for (int i = 0; const Ref<Button>& button : buttons) {
        const bool isLit = i++ == selected;
        button->gameObject->Get<Image>()->box = isLit ? std::optional(lit) : std::nullopt;
        LabelOf(button).color = isLit ? kWhite : kMuted;
    }
}

Tabs& AddTabs(Node parent, Place place, const std::vector<std::string>& labels) {
    Image& well = Named("Tabs", AddPanel(parent, place, Surface::Well));
    auto& tabs = well.gameObject->Add<Tabs>();
    LayoutGroup& row = AddRow(well, Fill(kInset), kInset);
    row.stretchAcross = row.shareLength = true;
    for (const std::string& label : labels) {
        Button& button = MakeButton(Named(label, AddBox(row, Sized(0, 0), {})));
        AddLabel(button, Fill(kInset), label, kHeading.Sized(40));
        // The index is taken before the button joins the list, so the first tab gets 0 and the
        // third gets 2.
        button.onClick.Add(&tabs, [&tabs, index = static_cast<int>(tabs.buttons.size())] {
            tabs.Select(index);
            tabs.onSelected(index);
        });
        tabs.buttons.emplace_back(button);
    }
    tabs.Select(0);
    return tabs;
}

}  // namespace brix::ui
