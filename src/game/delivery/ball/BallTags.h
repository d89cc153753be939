#pragma once

namespace brix {

/// The tags by which volumes tell the balls apart. The delivered ball is "Ball2" when the computer bowls and
/// "Ball2Parent" when a person does; the hit ball is "Ball3".
inline constexpr char kTagBall2[] = "Ball2";
inline constexpr char kTagBall2Parent[] = "Ball2Parent";
inline constexpr char kTagBall3[] = "Ball3";
inline constexpr char kTagGround[] = "Ground";

}  // namespace brix
