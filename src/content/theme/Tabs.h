#pragma once

#include <string>
#include <vector>

#include "content/theme/Basics.h"
#include "engine/ui/Button.h"

namespace brix::ui {

/// A row of buttons of which one is lit.
class Tabs final : public Component {
public:
    std::vector<Ref<Button>> buttons;
    /// When the player taps a tab.
    Signal<int> onSelected;

    int Selected() const { return selected; }
    /// Lights a tab without telling the listeners.
    void Select(int index);

private:
    int selected = 0;
};

/// Each tab is named after its label; the first is lit.
Tabs& AddTabs(Node parent, Place place, const std::vector<std::string>& labels);

}  // namespace brix::ui
