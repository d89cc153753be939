#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace brix {

struct EngineConfig {
    std::uint64_t seed = 0;
    /// Where preferences and saves are kept. When empty, preferences stay in memory.
    std::string dataFolder;
    /// Unix seconds; the system's clock when empty.
    std::function<double()> wallClock;
};

/// The main loop. One exists at a time, and everything else in this layer acts on it. Drawing is left to the platform,
/// between steps.
class Engine {
public:
    /// Throws when the data folder cannot be made or written.
    explicit Engine(EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Tells the components that the application quits, destroys all scenes and saves the preferences.
    ~Engine();

    /// Runs one frame, `realSeconds` after the last.
    void Step(double realSeconds);

    /// Focus is lost, then the application pauses.
    void Minimise();
    /// The application resumes, then gains focus.
    void Restore();
    void SetFocus(bool focused);
    bool IsMinimised() const { return isMinimised; }

private:
    void SetPaused(bool paused);

    bool isMinimised = false;
    bool hasFocus = true;
};

}  // namespace brix
