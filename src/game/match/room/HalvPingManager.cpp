/*
 * Writes the match handler's ping into a text on a repeating timer, which needs the handler to
 * exist.
 */
#include "game/match/room/HalvPingManager.h"

#include "engine/async/Waits.h"
#include "engine/ui/Text.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {
namespace {

constexpr double kRefreshSeconds = 4;

}  // namespace

void HalvPingManager::OnEnable() {
    // Ends an earlier timer before its handle is overwritten.
    timer.Stop();
    timer = CallEvery(kRefreshSeconds, kRefreshSeconds, {this, &HalvPingManager::ShowPing});
}

void HalvPingManager::ShowPing() {
    pingText->text = std::to_string(MultiplayerMatchHandler::pInstance->GetServerPing());
}

}  // namespace brix
