#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace brix::platform {

/// The moments at which the display server saw the mouse's acts, which it stamps as the device tells of them. SDL
/// stamps an event only as it takes it in, so the moves that came while nobody listened, as a frame was drawn, share a
/// stamp; the server's own stamps keep them apart. The server's clock runs from a start of its own, and the two are
/// steered a little apart, so the gap between them is learnt: it is the least by which SDL's stamp of an act of the
/// last two seconds came after the server's.
class ServerStamps {
public:
    enum class Act { Move, Press, Release };

    /// The server told of an act of the mouse at (x, y) in the window's pixels, at `serverTime` by its clock.
    void Note(Act act, int x, int y, std::uint32_t serverTime);

    /// The server's stamp of the act that SDL stamped `stamp`, if the server told of it. A move is known by its place,
    /// a press or release by its kind alone; the acts noted before it were left out by SDL and are forgotten.
    std::optional<std::uint32_t> Take(Act act, int x, int y, std::uint32_t stamp);

    /// SDL's clock at that moment of the server's, as far as the acts taken so far tell.
    std::uint32_t OnSdlClock(std::uint32_t serverTime) const;

private:
    struct Noted {
        Act act;
        int x;
        int y;
        std::uint32_t time;
    };
    std::deque<Noted> noted;
    /// By how much SDL's stamp of each act of the last two seconds came after the server's, oldest first.
    struct Gap {
        std::uint32_t stamp;
        std::int32_t gap;
    };
    std::deque<Gap> gaps;
};

}  // namespace brix::platform

namespace brix::platform {

/// Notes into `stamps` what the display server tells of the mouse as SDL takes it in, where the server is X11;
/// null stops it.
void ListenForServerStamps(ServerStamps* stamps);

}  // namespace brix::platform
