// X11's headers name many plain words as macros, so they stay in this file alone.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/extensions/XInput2.h>

#include <map>
#include <utility>

#include "platform/window/ServerStamps.h"

namespace brix::platform {
namespace {

using Act = ServerStamps::Act;

/// The input extension's code on that display, which its events carry; 0 where it has none.
int InputExtension(Display* display) {
    static std::map<Display*, int> codes;
    const auto [code, isNew] = codes.try_emplace(display, 0);
    if (isNew) {
        int event = 0;
        int error = 0;
        if (!XQueryExtension(display, "XInputExtension", &code->second, &event, &error)) code->second = 0;
    }
    return code->second;
}

void NoteButton(ServerStamps& stamps, bool isPress, unsigned int button, int x, int y, Time time) {
    if (button == Button1) stamps.Note(isPress ? Act::Press : Act::Release, x, y, static_cast<std::uint32_t>(time));
}

/// SDL tells the window system's events to a watcher as it posts them, while their data lasts.
int NoteStamp(void* stamps, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    auto& into = *static_cast<ServerStamps*>(stamps);
    const XEvent& x = event->syswm.msg->msg.x11.event;
    switch (x.type) {
        // Core events come while a button is held; otherwise the input extension's do.
        case MotionNotify:
            into.Note(Act::Move, x.xmotion.x, x.xmotion.y, static_cast<std::uint32_t>(x.xmotion.time));
            break;
        case ButtonPress:
        case ButtonRelease:
            NoteButton(into, x.type == ButtonPress, x.xbutton.button, x.xbutton.x, x.xbutton.y, x.xbutton.time);
            break;
        case GenericEvent: {
            // Only a device's own events carry a place; the raw ones that come with them are smaller.
            const XGenericEventCookie& cookie = x.xcookie;
            const bool isDevice =
                cookie.evtype == XI_Motion || cookie.evtype == XI_ButtonPress || cookie.evtype == XI_ButtonRelease;
            if (!isDevice || !cookie.data || cookie.extension != InputExtension(x.xany.display)) break;
            const auto& device = *static_cast<const XIDeviceEvent*>(cookie.data);
            // SDL takes a place in whole pixels, dropping the fraction.
            const int px = static_cast<int>(device.event_x);
            const int py = static_cast<int>(device.event_y);
            if (cookie.evtype == XI_Motion)
                into.Note(Act::Move, px, py, static_cast<std::uint32_t>(device.time));
            else
                NoteButton(into, cookie.evtype == XI_ButtonPress, static_cast<unsigned int>(device.detail), px, py,
                           device.time);
            break;
        }
        default: break;
    }
    return 0;
}

}  // namespace

// A watcher, not a filter: setting SDL's filter empties its queue, and what came as the window opened would be lost.
void ListenForServerStamps(ServerStamps* stamps) {
    static ServerStamps* listening = nullptr;
    if (listening) SDL_DelEventWatch(&NoteStamp, std::exchange(listening, nullptr));
    if (stamps) SDL_AddEventWatch(&NoteStamp, listening = stamps);
    SDL_EventState(SDL_SYSWMEVENT, stamps ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace brix::platform
