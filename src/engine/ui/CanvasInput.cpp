/*
 * Turns the frame's input events into calls on widget handlers. Finger events go to the Press kept
 * for that finger, the wheel to the drag target under it, and text and keys to the focused input
 * field. A Press chooses the objects for pressing and dragging when the finger lands and holds on
 * to them, so later events reach them wherever the finger goes. Moving far enough can turn a press
 * into a drag, which ends the press without a click.
 */
#include "engine/ui/CanvasInput.h"

#include <map>
#include <utility>

#include "engine/core/Diagnostics.h"
#include "engine/core/EngineState.h"
#include "engine/device/Input.h"
#include "engine/ui/CanvasQuery.h"
#include "engine/ui/InputField.h"

namespace brix {
namespace {

/// How far a finger may wander, in canvas units, and still mean a tap.
constexpr float kTapSlop = 24;

/// The running handlers on an object. Calling one may remove or hide the next, hence the references.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const GameObject* object) {
    std::vector<Ref<Component>> handlers;
    if (!object) return handlers;
    for (Component* component : object->Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component)) handlers.emplace_back(component);
    }
    return handlers;
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<GameObject> target, void (Handler::*hook)(Parameter), const Argument& argument) {
    for (const Ref<Component>& component : HandlersOn<Handler>(target.Get())) {
        if (component) Guarded("pointer event", [&] { (dynamic_cast<Handler&>(*component).*hook)(argument); });
    }
}

// Climbs to the nearest object with a running DragHandler. A finger on a button inside a scrolling
// list thus has the button as `pressed` and the list as `dragged`.
GameObject* DragTarget(GameObject* touched) {
    while (touched && HandlersOn<DragHandler>(touched).empty()) touched = touched->Parent();
    return touched;
}

/// One finger, from touching down to lifting.
class Press {
public:
    Press(int finger, Vector2 position, double time) {
        event->finger = finger;
        event->position = event->pressPosition = position;
        event->isDown = true;
        event->time = time;

        GameObject* touched = HitTest(position);
        pressed = PressTarget(touched);
        dragged = DragTarget(touched);
        // Landing on anything but the focused field, or on nothing, ends its text input before the
        // new press is reported.
        if (const auto field = InputField::Focused(); field && field->gameObject != pressed) {
            Guarded("end of text input", [&] { field->Unfocus(); });
        }
        Send(pressed, &PointerHandler::OnPointerDown, *event);
    }

    void Move(Vector2 position, double time) {
        if (position == event->position) return;
        event->delta = position - event->position;
        event->position = position;
        event->time = time;
        if (!dragged) return;

        // Stays set once true: a finger that goes 30 units out and comes back to 5 no longer taps.
        // Without a drag target this is never reached, and the hit test in Lift alone decides.
        wandered |= Distance(position, event->pressPosition) > kTapSlop;
        // An object that takes both press and drag follows from the first movement. Otherwise the
        // drag waits for the slop, so that a slightly unsteady tap still reaches the pressed
        // object.
        if (!dragging && (wandered || dragged == pressed)) BeginDrag();
        if (dragging) Send(dragged, &DragHandler::OnDrag, *event);
    }

    void Lift(bool mayClick, double time) {
        event->isDown = false;
        event->time = time;
        // Decided before OnPointerUp is sent, since that handler may move or hide what lies under
        // the finger.
        const bool clicks = mayClick && pressed && !wandered && PressTarget(HitTest(event->position)) == pressed.Get();
        Send(pressed, &PointerHandler::OnPointerUp, *event);
        if (clicks) Send(pressed, &PointerHandler::OnPointerClick, *event);
        if (dragging) Send(dragged, &DragHandler::OnEndDrag, *event);
    }

private:
    void BeginDrag() {
        dragging = true;
        // Emptying `pressed` ensures that Lift sends neither a second OnPointerUp nor a click
        // after the drag has taken over.
        if (pressed != dragged) Send(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, *event);
        Send(dragged, &DragHandler::OnBeginDrag, *event);
    }

    std::shared_ptr<PointerEvent> event = std::make_shared<PointerEvent>();
    Ref<GameObject> pressed;
    Ref<GameObject> dragged;
    bool dragging = false;
    bool wandered = false;
};

struct Fingers {
    std::map<int, Press> presses;

    void Handle(const InputEvent& input) {
        const double time = *input.time;
        const auto press = presses.find(input.finger);
        if (press != presses.end()) {
            // A second touch-down means that the lift was lost: it is taken to have come then.
            const bool lost = input.kind == InputEvent::Kind::FingerDown;
            // A lift carries a position too, so the last stretch is reported as a move before the
            // press ends.
            if (!lost) press->second.Move(input.position, time);
            if (input.kind == InputEvent::Kind::FingerMove) return;
            press->second.Lift(!lost, time);
            // The old press has to go before the new one is added, because try_emplace does
            // nothing when the finger is already there.
            presses.erase(press);
        }
        // Moves and lifts of a finger without a press end here unused.
        if (input.kind == InputEvent::Kind::FingerDown)
            presses.try_emplace(input.finger, input.finger, input.position, time);
    }
};

void Dispatch(const InputEvent& input) {
    const Ref<InputField> field = InputField::Focused();
    switch (input.kind) {
        case InputEvent::Kind::FingerDown:
        case InputEvent::Kind::FingerMove:
        case InputEvent::Kind::FingerUp: return EngineState<Fingers>().Handle(input);
        case InputEvent::Kind::Wheel:
            return Send(DragTarget(HitTest(input.position)), &DragHandler::OnWheel, input.wheel);
        // Text typed while no field has the focus is dropped.
        case InputEvent::Kind::Text: return field ? field->Type(input.text) : void();
        case InputEvent::Kind::KeyDown: return field ? field->PressKey(input.text) : void();
        case InputEvent::Kind::KeyUp: return;
    }
}

}  // namespace

void DispatchCanvasInput() {
    for (const InputEvent& input : Input::Events()) Guarded("canvas input", [&] { Dispatch(input); });
}

}  // namespace brix
