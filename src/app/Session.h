#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/device/DataFolder.h"

namespace brix {

class Device;
struct NetworkAssetManager;
namespace platform {
class FontLibrary;
}
namespace server {
class ServerThread;
}

inline constexpr char kGameTitle[] = "Brix Pro 2";

struct SessionOptions {
    /// The server to use when no other is named.
    enum class LocalServer {
        /// On the configured loopback port, for all games on this machine.
        Shared,
        /// In memory, stepped with the frames.
        Private,
    };

    std::string profile = "player";
    /// When empty, the profile's folder among the user's data.
    std::string dataDir;
    /// HOST:PORT, or empty.
    std::string server;
    bool offline = false;
    LocalServer localServer = LocalServer::Shared;
    std::uint64_t seed = 0;
    /// Unix seconds; the machine's clock when empty.
    std::function<double()> wallClock;
};

/// One run of the game, without window or sound: the engine with its data folder, its network and the game's content.
/// The first scene loads on the first frames.
class Session {
public:
    /// Without a `device` of its own the game runs on one that does nothing. Throws, with one line for the player, when
    /// an option, an asset or the data folder is unusable.
    explicit Session(const SessionOptions& options, std::shared_ptr<Device> device = nullptr);
    ~Session();

    /// Runs a frame. A minimised game gets none: the time goes to the first frame after it is restored.
    void Step(double realSeconds);

    Engine& GetEngine() { return engine; }
    platform::FontLibrary& Fonts() { return *fonts; }
    void SetNetworkReachable(bool reachable);

private:
    void StartNetwork(const SessionOptions& options, NetworkAssetManager& settings);

    double unspentSeconds = 0;
    // The engine comes last: its scenes use all the rest until they are destroyed.
    platform::DataFolder dataFolder;
    std::unique_ptr<platform::FontLibrary> fonts;
    std::unique_ptr<server::ServerThread> sharedServer;
    Engine engine;
};

}  // namespace brix
