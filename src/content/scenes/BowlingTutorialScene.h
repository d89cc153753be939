#pragma once

namespace brix {

/// The fourth career level, in which the coach teaches bowling.
void RegisterBowlingTutorialScene();

}  // namespace brix
