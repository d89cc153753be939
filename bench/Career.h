#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "playtest/Playtest.h"
#include "playtest/ScratchFolder.h"

namespace brix::bench {

/// What one frame cost, in milliseconds.
struct Frame {
    double total = 0;
    /// Without the graphics driver's share: by the wall clock, and on the processor.
    double own = 0;
    double ownOnProcessor = 0;
    int drawCalls = 0;
    /// The match scene shows, and no loading screen covers it.
    bool isMatch = false;
    bool isLoading = false;
    double began = 0;
    /// Seconds of play.
    double elapsed = 0;
    std::string place;
};

/// A new player whom the expert leads through the career, with a stopwatch on each frame.
class Career : public Object {
public:
    explicit Career(PlaytestOptions options = {});

    /// Plays on until that level is won. Throws if the game fails on the way.
    void PlayThrough(int level);
    /// The same, and returns the frames.
    std::vector<Frame> Record(int level);
    Playtest& Game() { return playtest; }

    /// Runs after each step of the game, as part of the frame.
    std::function<void()> draw;

private:
    void Begin();
    void End();

    ScratchFolder folder;
    Playtest playtest;
    bool isRecording = false;
    bool wasLoading = false;
    Frame start;
    std::vector<Frame> frames;
};

bool IsMatchShowing();
std::vector<Frame> MatchFrames(std::vector<Frame> frames);

template <class T>
std::vector<double> Column(const std::vector<Frame>& frames, T Frame::*field) {
    std::vector<double> values;
    for (const Frame& frame : frames) values.push_back(frame.*field);
    return values;
}

}  // namespace brix::bench
