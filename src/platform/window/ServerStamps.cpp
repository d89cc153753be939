#include "platform/window/ServerStamps.h"

#include <algorithm>

namespace brix::platform {
namespace {

/// Enough for the moves of a long frame; what SDL never takes in goes with them.
constexpr std::size_t kKept = 256;

}  // namespace

void ServerStamps::Note(Act act, int x, int y, std::uint32_t serverTime) {
    noted.push_back({act, x, y, serverTime});
    if (noted.size() > kKept) noted.pop_front();
}

std::optional<std::uint32_t> ServerStamps::Take(Act act, int x, int y, std::uint32_t stamp) {
    const auto found = std::ranges::find_if(noted, [&](const Noted& each) {
        return each.act == act && (act != Act::Move || (each.x == x && each.y == y));
    });
    if (found == noted.end()) return std::nullopt;
    const std::uint32_t serverTime = found->time;
    noted.erase(noted.begin(), std::next(found));
    // Both clocks count whole milliseconds and wrap together.
    gaps.push_back(static_cast<std::int32_t>(stamp - serverTime));
    if (gaps.size() > kKept) gaps.pop_front();
    return serverTime;
}

std::uint32_t ServerStamps::OnSdlClock(std::uint32_t serverTime) const {
    return gaps.empty() ? serverTime : serverTime + static_cast<std::uint32_t>(std::ranges::min(gaps));
}

}  // namespace brix::platform
