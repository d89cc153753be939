/*
 * Points the two factory pointers at lambdas that build the hub and service clients. Both stay
 * null until Register has run, so it has to come before their first use.
 */
#include "game/match/hub/HubFactories.h"

namespace brix::hub {

void HubFactories::Register() {
    static bool isRegistered = false;
    if (std::exchange(isRegistered, true)) return;

    service = [](auto invoker, auto options, auto filters) -> std::unique_ptr<IGameService> {
        return std::make_unique<GameServiceClient>(invoker, options, filters);
    };
    hub = [](auto invoker, IGameHubReceiver&, auto host, auto callOptions, auto options, auto logger) {
        return std::make_unique<GameHubClient>(invoker, host, callOptions, options, logger);
    };
}

}  // namespace brix::hub
