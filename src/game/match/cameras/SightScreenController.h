#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

class WorldText;

/// Writes the task of the innings on the sight screen for the first seconds of a match. Its object carries the text.
class SightScreenController final : public Component {
public:
    Vector3 posForScale_One{0, 2.18F, -24};
    Vector3 posForScale_OnePointFive{0, 3.15F, -36};

    void UpdatetextOnInninsgChange();

private:
    void OnCreate() override;
    void OnStart() override;
    void DisableSightScreenText();

    Ref<WorldText> text;
};

}  // namespace brix
