#pragma once

#include "game/match/hub/MPKSerializer.h"

namespace brix::hub {

/// The broadcasts of a match hub. Override those that you need.
class IGameHubReceiver {
public:
    virtual ~IGameHubReceiver() = default;

    virtual void OnJoin(const MessageResponse&) {}
    virtual void OnFirstTimeJoin(const MessageResponse&) {}
    virtual void OnLeave(const MessageResponse&) {}
    virtual void OnSendMessage(const MessageResponse&) {}
    virtual void OnSendChatMessage(const Text&) {}
    virtual void OnSendMessageBothReadyDelivery(const MessageResponse&) {}
    virtual void OnSendMessageSelfReadyDelivery(const MessageResponse&) {}
    virtual void OnSendMessageDeliveryOutCome(const MessageResponse&) {}
    virtual void OnMatchOverMessage(const MessageResponse&) {}
    virtual void OnMatchCompleteSpecial(const MessageResponse&) {}
    virtual void OnSentSelfGameState(const MessageResponse&) {}
    virtual void OnSendDeliverySelected(const MessageResponse&) {}
    virtual void OnSendShotSelected(const MessageResponse&) {}
    virtual void OnConnectedRematchServer(const MessageResponse&) {}
    virtual void OnConnectRematchServer(const MessageResponse&) {}
    virtual void OnReMatchConfomation(const MessageResponse&) {}
    virtual void OnRejectRematch(const MessageResponse&) {}

    /// Decodes a broadcast and calls the callback of its method id, if there is one. Throws when it does not decode.
    void Dispatch(std::int32_t methodId, const Bytes& body, const MessagePackOptions& options);
};

}  // namespace brix::hub
