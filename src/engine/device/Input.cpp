/*
 * Gathers posted input and turns it into the state of one frame. Post only appends to a list;
 * TakeInput drops the touches that ended, resets the others, takes the list over as this frame's
 * events and applies them in order to touches and held keys. The queries read that state, so
 * events posted later do not show in them until the next TakeInput.
 */
#include "engine/device/Input.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Diagnostics.h"
#include "engine/core/EngineState.h"
#include "engine/core/LoopPhases.h"
#include "engine/core/Time.h"

namespace brix {
namespace {

struct InputState {
    std::vector<InputEvent> posted;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    std::set<std::string, std::less<>> heldKeys;
};

InputState& State() {
    return EngineState<InputState>();
}

void Follow(const InputEvent& event) {
    for (Touch& touch : State().touches) {
        // An ended touch stays listed for the rest of its frame, so a finger that lifts and lands
        // again has two entries with one number. Only the live one may follow it.
        if (touch.finger != event.finger || touch.phase == Touch::Phase::Ended) continue;
        // Deltas add up over the frame: moves from x = 10 to 12 and then to 15 leave 5.
        touch.delta += event.position - touch.position;
        touch.position = event.position;
        // A touch that began in this frame stays Began when it moves, so its start is not hidden.
        if (touch.phase == Touch::Phase::Stationary) touch.phase = Touch::Phase::Moved;
        // A finger that goes down and up within one frame shows only as Ended.
        if (event.kind == InputEvent::Kind::FingerUp) touch.phase = Touch::Phase::Ended;
    }
}

void Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::FingerDown: State().touches.push_back({event.finger, Touch::Phase::Began, event.position}); break;
        case Kind::FingerMove:
        case Kind::FingerUp: Follow(event); break;
        case Kind::KeyDown: State().heldKeys.insert(event.text); break;
        case Kind::KeyUp: State().heldKeys.erase(event.text); break;
        case Kind::Wheel:
        case Kind::Text: break;
    }
}

}  // namespace

void phases::TakeInput() {
    InputState& state = State();
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    // Building the touch anew also sets its delta back to zero.
    for (Touch& touch : state.touches) touch = {touch.finger, Touch::Phase::Stationary, touch.position};
    state.events = std::exchange(state.posted, {});
    for (InputEvent& event : state.events) {
        // Post drops events without a time, so there is one to read here.
        event.time = std::min(*event.time, Time::RealNow());
        Apply(event);
    }
}

namespace Input {

void Post(InputEvent event) {
    // Only the source knows when the player acted: the moment of posting is a frame early for a bot that posts before
    // the frame, and late for a platform that polls.
    if (!event.time) return Diagnostics::Report("an input event was posted without its time");
    State().posted.push_back(std::move(event));
}

const std::vector<InputEvent>& Events() {
    return State().events;
}
const std::vector<Touch>& Touches() {
    return State().touches;
}

bool WasKeyPressed(std::string_view key) {
    // Searches the events rather than heldKeys, so a key pressed and released within one frame
    // still counts.
    return std::any_of(Events().begin(), Events().end(), [key](const InputEvent& event) {
        return event.kind == InputEvent::Kind::KeyDown && event.text == key;
    });
}

bool IsKeyHeld(std::string_view key) {
    return State().heldKeys.contains(key);
}

}  // namespace Input

}  // namespace brix
