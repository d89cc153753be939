/*
 * Builds a playable session from its options: it checks the profile, opens the data folder,
 * installs the platform's services, sets up a network and asks for the first scene. Later steps
 * use what earlier ones provide through Services, so the order in the constructor matters. The
 * network is either an in-memory one with its own server, or sockets, with a shared local server
 * started beside them when neither a server nor offline play was chosen. Step then drives the
 * engine.
 */
#include "app/Session.h"

#include <fmt/core.h>
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "app/ServerAddress.h"
#include "app/net/PrivateNetwork.h"
#include "content/Content.h"
#include "engine/assets/Assets.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/startup/NetworkAssetManager.h"
#include "platform/kits/LocalKits.h"
#include "platform/kits/LocalSignInKit.h"
#include "platform/net/SocketNetwork.h"
#include "platform/render/FontTextPainter.h"
#include "platform/ui/FontLibrary.h"
#include "server/ServerThread.h"

namespace brix {
namespace {

constexpr std::size_t kLongestProfileName = 32;
/// No profile can have this name.
constexpr char kServerFolder[] = "/local.server";

// The name is checked even when `dataDir` is set, though only the default path contains it:
// without `dataDir`, the profile "player" gives Root()/player.
std::string DataFolderOf(const SessionOptions& options) {
    const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    const std::string& name = options.profile;
    if (name.empty() || name.size() > kLongestProfileName || !std::ranges::all_of(name, isAllowed)) {
        throw std::invalid_argument(
            fmt::format("--profile: a name has 1 to {} letters, digits, - or _", kLongestProfileName));
    }
    return options.dataDir.empty() ? platform::DataFolder::Root() + "/" + name : options.dataDir;
}

server::ServerOptions LocalServerOptions(const SessionOptions& options, const Server& gateway) {
    const std::string parent = options.dataDir.empty() ? platform::DataFolder::Root() : options.dataDir;
    return {.dataDir = parent + kServerFolder, .questTable = Assets::Path("quests.json"), .port = gateway.port};
}

/// The career needs no server, so a full disk or a damaged account file must not keep the player from it.
std::unique_ptr<server::ServerThread> StartSharedServer(const server::ServerOptions& options) {
    // Only runtime errors are survived here; null leaves the session with sockets and no server of
    // its own.
    try {
        return std::make_unique<server::ServerThread>(options, server::ServerThread::IfPortTaken::StandBy);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "brix: playing without the local server: {}\n", error.what());
        return nullptr;
    }
}

}  // namespace

Session::Session(const SessionOptions& options, std::shared_ptr<Device> device)
    : dataFolder(DataFolderOf(options)),
      fonts(std::make_unique<platform::FontLibrary>()),
      engine({.seed = options.seed, .dataFolder = dataFolder.Path(), .wallClock = options.wallClock}) {
    // Must come before the first Device::Current(), as the next lines write the profile and id to
    // that device.
    if (device) Services::Provide<Device>(std::move(device));
    Device::Current().profileName = options.profile;
    Device::Current().uniqueId = dataFolder.DeviceId();
    Services::Provide<SignInKit>(std::make_shared<platform::LocalSignInKit>());
    Services::Provide<TextPainter>(std::make_shared<platform::FontTextPainter>(*fonts));
    platform::ProvideLocalKits();

    NetworkAssetManager settings = NetworkAssetManager::Load(Assets::Path("settings.json"));
    StartNetwork(options, settings);
    RegisterContent(settings);
    Scenes::Load(kInitScene);
}

// Defined here because the header only forward-declares types held by unique_ptr, and they must be
// complete to be destroyed.
Session::~Session() = default;

void Session::Step(double realSeconds) {
    unspentSeconds += realSeconds;
    // Two minimised calls of 0.05 s, followed by a restored one of 0.02 s, make one engine step of
    // 0.12 s.
    if (!engine.IsMinimised()) engine.Step(std::exchange(unspentSeconds, 0));
}

void Session::SetNetworkReachable(bool reachable) {
    Device::Current().isNetworkReachable = reachable;
    Services::Get<Network>().SetReachable(reachable);
}

void Session::StartNetwork(const SessionOptions& options, NetworkAssetManager& settings) {
    if (!options.server.empty()) {
        const ServerAddress address = ServerAddress::Parse(options.server);
        settings.UseServer(address.host, address.port);
    }
    const bool needsLocalServer = options.server.empty() && !options.offline;
    if (needsLocalServer && options.localServer == SessionOptions::LocalServer::Private) {
        server::ServerOptions serverOptions = LocalServerOptions(options, settings.Gateway());
        // Gives the server the engine's Time functions, so both sides of the link go by the same
        // clocks.
        serverOptions.clocks = {.wall = Time::WallClock, .steady = Time::RealNow};
        Services::Provide<Network>(MakePrivateNetwork(std::move(serverOptions)));
    } else {
        if (needsLocalServer) sharedServer = StartSharedServer(LocalServerOptions(options, settings.Gateway()));
        Services::Provide<Network>(platform::MakeSocketNetwork());
    }
    // Needs the Network service, so it follows both branches. Offline play thus still has a
    // network, only an unreachable one.
    SetNetworkReachable(!options.offline);
}

}  // namespace brix
