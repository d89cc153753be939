#pragma once

namespace brix {

/// The stages come in the order 1, the first match, 2, 3, 10, 4, 5, 6, 7, the second match, 8, 9.
enum class MultiplayerTutorialStage {
    Stage1 = 1,
    Stage2,
    Stage3,
    Stage4,
    Stage5,
    Stage6,
    Stage7,
    Stage8,
    Stage9,
    Stage10,
};

}  // namespace brix
