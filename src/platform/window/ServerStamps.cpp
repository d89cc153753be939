#include "platform/window/ServerStamps.h"

#include <algorithm>

namespace brix::platform {
namespace {

/// Enough for a fast mouse's moves over a long frame; what SDL never takes in goes with them.
constexpr std::size_t kNotesKept = 1024;
/// The gap between the clocks is learnt from the acts of the last two seconds, in milliseconds: the two clocks are
/// steered apart, by a few millionths, and a pairing that went wrong is soon forgotten.
constexpr std::int32_t kGapsKept = 2000;

}  // namespace

void ServerStamps::Note(Act act, int x, int y, std::uint32_t serverTime) {
    noted.push_back({act, x, y, serverTime});
    if (noted.size() > kNotesKept) noted.pop_front();
}

std::optional<std::uint32_t> ServerStamps::Take(Act act, int x, int y, std::uint32_t stamp) {
    const auto found = std::ranges::find_if(noted, [&](const Noted& each) {
        return each.act == act && (act != Act::Move || (each.x == x && each.y == y));
    });
    if (found == noted.end()) return std::nullopt;
    const std::uint32_t serverTime = found->time;
    noted.erase(noted.begin(), std::next(found));
    // Both clocks count whole milliseconds and wrap together.
    gaps.push_back({stamp, static_cast<std::int32_t>(stamp - serverTime)});
    while (static_cast<std::int32_t>(stamp - gaps.front().stamp) > kGapsKept) gaps.pop_front();
    return serverTime;
}

std::uint32_t ServerStamps::OnSdlClock(std::uint32_t serverTime) const {
    if (gaps.empty()) return serverTime;
    return serverTime + static_cast<std::uint32_t>(std::ranges::min(gaps, {}, &Gap::gap).gap);
}

}  // namespace brix::platform
