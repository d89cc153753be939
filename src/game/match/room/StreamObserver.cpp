/*
 * Registers the observer for incoming streams when it starts, and lets it follow them only on the
 * phone that is not master.
 */
#include "game/match/room/StreamObserver.h"

#include "game/frame/util/HalvaneUtils.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {

void StreamObserver::Receive(const Values& values, float lag) {
    if (Read(values, lag)) {
        // Never cleared, so a malformed message later on does not stop Follow.
        hasReceived = true;
    } else {
        HalvaneUtils::LogWarning("Dropped malformed stream values");
    }
}

void StreamObserver::OnStart() {
    if (const auto handler = MultiplayerMatchHandler::pInstance) handler->Service().Observe(*this);
}

void StreamObserver::OnUpdate() {
    const auto handler = MultiplayerMatchHandler::pInstance;
    if (hasReceived && handler && handler->IsInRoom() && !handler->GetIsMaster()) Follow();
}

}  // namespace brix
