#pragma once

namespace brix {

/// Gives the scene being built the player's data and economy, the client model, the gateway and the account manager.
void AddBackendManagers();

}  // namespace brix
