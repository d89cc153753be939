/*
 * Turns script lines into touches, keys and changes to the game's surroundings. The finger and key
 * commands hand over their input and then step the game, so that it has met one line's input
 * before the next line is read. The switches for autoplay, window, network and clock take no step
 * of their own, so their effect shows with whatever steps later.
 */
#include <fmt/core.h>
#include <cctype>

#include "engine/device/Input.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"

namespace brix::commands {
namespace {

// Stays below the fingers 60 and 61 that the automatic player's thumbs use, so that a script's
// touch is not taken for one of his.
constexpr int kLastFinger = 19;
constexpr double kFarthestTouch = 100'000;
constexpr double kLongestClockJump = 1e9;

struct FingerPlace {
    int finger = 0;
    Vector2 position;
};

FingerPlace ReadFingerPlace(Arguments& arguments) {
    const auto coordinate = [&] { return static_cast<float>(arguments.Number(-kFarthestTouch, kFarthestTouch)); };
    // Braces evaluate their parts from left to right, so the words are read as finger, X, Y. In
    // the parentheses of a call the order would be open, and the coordinates could change places.
    const FingerPlace place{arguments.Integer(0, kLastFinger), {coordinate(), coordinate()}};
    arguments.ExpectEnd();
    return place;
}

}  // namespace

void Tap(Playtest& playtest, Arguments& arguments, Answer&) {
    playtest.Tap(arguments.Remainder());
}

void Down(Playtest& playtest, Arguments& arguments, Answer&) {
    const auto [finger, position] = ReadFingerPlace(arguments);
    playtest.Down(finger, position);
    playtest.Step();
}

void Move(Playtest& playtest, Arguments& arguments, Answer&) {
    const auto [finger, position] = ReadFingerPlace(arguments);
    playtest.Move(finger, position);
    playtest.Step();
}

void Up(Playtest& playtest, Arguments& arguments, Answer&) {
    const int finger = arguments.Integer(0, kLastFinger);
    arguments.ExpectEnd();
    playtest.Up(finger);
    playtest.Step();
}

void Key(Playtest& playtest, Arguments& arguments, Answer&) {
    std::string name = arguments.Remainder();
    // toupper is undefined for a negative char, hence the cast. Only the first letter changes:
    // "escape" becomes "Escape".
    if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    // Must follow the capital letter: "enter" is "Enter" by now and so becomes "Return".
    if (name == "Enter") name = "Return";
    // The press and the release each get a step and a time of their own, so the game sees the key
    // held before it goes up.
    for (const auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
        Input::Post({.kind = kind, .text = name, .time = playtest.NextFrameTime()});
        playtest.Step();
    }
}

void Type(Playtest& playtest, Arguments& arguments, Answer&) {
    Input::Post({.kind = InputEvent::Kind::Text, .text = arguments.Remainder(), .time = playtest.NextFrameTime()});
    playtest.Step();
}

void Autoplay(Playtest& playtest, Arguments& arguments, Answer&) {
    const std::string level = arguments.OneOf({"off", "novice", "expert"});
    arguments.ExpectEnd();
    // Null stands for no automatic player. The two skills are constants that live as long as the
    // program, so their addresses stay valid after this returns.
    playtest.GetAutoplay().SetSkill(level == "off" ? nullptr : (level == "novice" ? &bot::kNovice : &bot::kExpert));
}

void Minimise(Playtest& playtest, Arguments&, Answer&) {
    playtest.GetSession().GetEngine().Minimise();
}

void Restore(Playtest& playtest, Arguments&, Answer&) {
    playtest.GetSession().GetEngine().Restore();
}

void Network(Playtest& playtest, Arguments& arguments, Answer&) {
    const bool reachable = arguments.OneOf({"on", "off"}) == "on";
    arguments.ExpectEnd();
    playtest.GetSession().SetNetworkReachable(reachable);
}

void Clock(Playtest& playtest, Arguments& arguments, Answer&) {
    const double seconds = arguments.Number(-kLongestClockJump, kLongestClockJump);
    arguments.ExpectEnd();
    playtest.AdvanceWallClock(seconds);
}

}  // namespace brix::commands
