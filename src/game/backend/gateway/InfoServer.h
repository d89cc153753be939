#pragma once

#include <string>

#include "engine/core/Action.h"

namespace brix {

class HalvaneClientNetworkManager;

/// Asks the info server, over HTTP, which country the player is in.
class InfoServer {
public:
    explicit InfoServer(HalvaneClientNetworkManager& networkManager) : NetworkManager(networkManager) {}

    /// Calls back once, with the country and whether the answer could be read.
    void GetCountry(Action<const std::string&, bool> callback);

private:
    HalvaneClientNetworkManager& NetworkManager;
};

}  // namespace brix
