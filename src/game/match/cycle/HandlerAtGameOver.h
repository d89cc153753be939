#pragma once

namespace brix {

class Payload;

/// Turns the result of a two-player match into its trophies, and passes it on to the quests and the statistics.
class HandlerAtGameOver {
public:
    HandlerAtGameOver() = delete;

    /// Handles EVENT_GAME_OVER.
    static void AssignDataInSync(const Payload& args);
};

}  // namespace brix
