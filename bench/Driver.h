#pragma once

#include <functional>

namespace brix::bench {

/// Stands between the game and the costly calls of the graphics driver, by the linker's --wrap, to tell the driver's
/// work from the game's. The cheap calls, which only set state, count as the game's.
struct Driver {
    /// Milliseconds inside the driver so far, by the wall clock and by the thread's.
    static inline double time = 0;
    static inline double threadTime = 0;
    static inline int drawCalls = 0;
    /// Counts draw calls but drops them, which makes a long run quick.
    static inline bool skipsDrawing = false;
    /// Called when a frame has been handed to the window.
    static inline std::function<void()> onPresented;
};

}  // namespace brix::bench
