#pragma once

#include <string>

#include "game/frame/startup/ProjectBranch.h"
#include "game/frame/startup/Server.h"

namespace brix {

struct NetworkAssetManager;

/// The settings in force for this run, taken once from the settings file by the init scene.
class ProjectSetting {
public:
    ProjectSetting() = delete;

    /// Also sets up the encrypted preferences, switches the game's log off and keeps the screen awake.
    static void InitializeProjectSetting(const NetworkAssetManager& asset);
    static bool IsProjectSettingInitialized() { return isInitialized; }
    /// Switches the game's log off, whatever `status` says.
    static void EnableCoreProjectSetting(bool status);

    static const Server& GetgatewayServerInfo() { return GatewayServer; }
    static const Server& GetAnalyticserverInfo() { return AnalyticsServer; }
    static const Server& GetInfoServerInfo() { return InfoServer; }
    static std::string GetCountryUrl() { return InfoServer.GetHttpUrl("getMyCountry"); }
    static constexpr int TcpgameServerPort() { return 5050; }
    static constexpr int UdpgameServerPort() { return 5080; }

    static const std::string& GetIornSourceApiKey() { return IornSourceApiKey; }
    static const std::string& GetFaceBookAppId() { return FaceBookAppId; }
    static const std::string& GetMixPaneRunTimeToken() { return MixPaneRunTimeToken; }
    static const std::string& GetMixPaneDebugToken() { return MixPaneDebugToken; }

    static inline ProjectBranch CurrentProjectBranch = ProjectBranch::DEVELOPMENT_BUILD;
    static inline bool enableReporter = false;
    /// Marks a development build: only then do the development keys and panels exist.
    static inline bool enableDebugDefine = false;
    static inline bool enableLogWrite = false;
    static inline int BundleVersionCode = 0;
    static inline std::string Version;
    static inline std::string communityLink;

    static inline Server GatewayServer;
    static inline Server AnalyticsServer;
    static inline Server InfoServer;

private:
    static inline bool isInitialized = false;
    static inline std::string IornSourceApiKey;
    static inline std::string FaceBookAppId;
    static inline std::string MixPaneRunTimeToken;
    static inline std::string MixPaneDebugToken;
};

}  // namespace brix
