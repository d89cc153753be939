#pragma once

#include "game/backend/model/MatchmakingContainer.h"
#include "game/backend/model/PlayerModel.h"
#include "game/backend/progress/ModeProgressionContainer.h"

namespace brix {

namespace proto {
class MatchMakingUserInfo;
}

/// The client's model of the player's state on the backend. The start-up fills it and the screens read it.
class HalvServerDataCache : public PlayerModel {
public:
    static inline Ref<HalvServerDataCache> Insatnce;

    MatchmakingContainer matchMakingInfo;
    ModeProgressionContainer modeProgressionContainer;

    void AssignUserInfo(const proto::protoResponseAuth& reply) { TakeIdentity(reply); }
    void AssignUserInfo(const proto::ProtoPlayerInformationResponse& reply);
    void SetInventory(const std::vector<int>& jerseyIds, int selectedId) {
        inventory.SetAllJersey(jerseyIds, selectedId);
    }

    /// How this player presents himself in a matchmaking request.
    proto::MatchMakingUserInfo GetMatchMakingUserInfo(int multiplayerMatchesWon) const;
    /// Stores the match of a reply that has found one.
    void SetMatchMakingInfo(const proto::ResponseMatchMakingProto& reply) { matchMakingInfo.Init(reply); }

    MatchmakingContainer& GetMatchMakingInfo() { return matchMakingInfo; }
    ModeProgressionContainer& GetModeProgressionContainer() { return modeProgressionContainer; }

private:
    void OnCreate() override { Insatnce = this; }
};

}  // namespace brix
