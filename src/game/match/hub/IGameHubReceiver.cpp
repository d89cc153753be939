/*
 * Routes a broadcast to the receiver's virtual callback by comparing its method id with ids made
 * from the callbacks' names. A constant table serves the callbacks that take a MessageResponse,
 * and the chat callback, which takes a Text, is matched before it.
 */
#include "game/match/hub/IGameHubReceiver.h"

#include "game/match/hub/CallInvoker.h"

namespace brix::hub {
namespace {

struct Broadcast {
    std::int32_t methodId;
    void (IGameHubReceiver::*callback)(const MessageResponse&);
};

// Makes the id and the member pointer from one token, so the two cannot disagree.
#define BRIX_BROADCAST(name)                     \
    Broadcast {                                  \
        MethodId(#name), &IGameHubReceiver::name \
    }

// A new MessageResponse callback needs a row here, or Dispatch passes over its broadcasts in
// silence.
constexpr Broadcast kBroadcasts[] = {
    BRIX_BROADCAST(OnJoin),
    BRIX_BROADCAST(OnFirstTimeJoin),
    BRIX_BROADCAST(OnLeave),
    BRIX_BROADCAST(OnSendMessage),
    BRIX_BROADCAST(OnSendMessageBothReadyDelivery),
    BRIX_BROADCAST(OnSendMessageSelfReadyDelivery),
    BRIX_BROADCAST(OnSendMessageDeliveryOutCome),
    BRIX_BROADCAST(OnMatchOverMessage),
    BRIX_BROADCAST(OnMatchCompleteSpecial),
    BRIX_BROADCAST(OnSentSelfGameState),
    BRIX_BROADCAST(OnSendDeliverySelected),
    BRIX_BROADCAST(OnSendShotSelected),
    BRIX_BROADCAST(OnConnectedRematchServer),
    BRIX_BROADCAST(OnConnectRematchServer),
    BRIX_BROADCAST(OnReMatchConfomation),
    BRIX_BROADCAST(OnRejectRematch),
};

}  // namespace

void IGameHubReceiver::Dispatch(std::int32_t methodId, const Bytes& body, const MessagePackOptions& options) {
    if (methodId == MethodId("OnSendChatMessage"))
        return OnSendChatMessage(MPKSerializer::Deseralize<Text>(body, options));
    for (const Broadcast& broadcast : kBroadcasts) {
        if (broadcast.methodId != methodId) continue;
        // The pointer names a virtual method, so the call reaches the derived override.
        return (this->*broadcast.callback)(MPKSerializer::Deseralize<MessageResponse>(body, options));
    }
}

}  // namespace brix::hub
