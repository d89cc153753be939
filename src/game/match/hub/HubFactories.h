#pragma once

#include "game/match/hub/GameHubClient.h"
#include "game/match/hub/GameServiceClient.h"

namespace brix::hub {

/// Where code that has a transport finds how to make the clients. The game registers them and makes none: its matches
/// run over the room relay.
struct HubFactories {
    using ServiceFactory = std::unique_ptr<IGameService> (*)(std::shared_ptr<CallInvoker>, MessagePackOptions,
                                                             std::vector<ClientFilter>);
    using HubFactory = std::unique_ptr<GameHubClient> (*)(std::shared_ptr<CallInvoker>, IGameHubReceiver&,
                                                          std::string host, CallOptions, MessagePackOptions,
                                                          ClientLogger);

    /// Only the first call of a process does anything.
    static void Register();

    static inline ServiceFactory service = nullptr;
    static inline HubFactory hub = nullptr;
};

}  // namespace brix::hub
