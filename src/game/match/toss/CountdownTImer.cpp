/*
 * Writes 10 down to 1 at one-second steps, then raises the timeout event with the value true for
 * its listeners.
 */
#include "game/match/toss/CountdownTImer.h"

#include "engine/async/Waits.h"
#include "engine/ui/Text.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

Routine CountdownTImer::CountDown() {
    for (int counter = kSeconds; counter > 0; --counter) {
        timerText->text = std::to_string(counter);
        co_await Seconds(1);
    }
    HalvEventHandler::TriggerEvent(EventID::EVENT_TIMEOVER, true);
}

}  // namespace brix
