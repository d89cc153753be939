#pragma once

#include "game/backend/gateway/ApiServices.h"

namespace brix {

/// The root of the backend's operations. It holds no state: that is in ApiConfig.
struct HalvServerApi {
    api::SocialHub SocialHub;
    api::MatchMaker MatchMaker;
    api::ServerInfo ServerInfo;
    api::UserInfo UserInfo;
    api::Chest Chest;
    api::ResourceInfo Resources;
    api::Inventory Inventory;
    api::Iap Iap;
    api::DailyReward DailyReward;
    api::Auth Auth;
    api::Maintainence Maintainence;
    api::PlayerInformation PlayerInformation;
    api::Configuration Configuration;
    api::Quest Quest;
};

}  // namespace brix
