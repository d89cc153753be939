#pragma once

#include "game/backend/model/PlayerModel.h"

namespace brix {

/// The cache's twin: it takes the start-up's replies, keeps a copy and hands them on. Read HalvServerDataCache instead.
class HalvServerData : public PlayerModel {
public:
    static inline Ref<HalvServerData> Insatnce;

    void AssignAuthInfo(const proto::protoResponseAuth& reply);
    /// Also sets the server clock and the statistics.
    void AssignUserInfo(const proto::ProtoPlayerInformationResponse& reply);

    ResponsePlayerStats& GetResponsePlayerStatsNew() { return GetResponsePlayerStats(); }

private:
    void OnCreate() override { Insatnce = this; }
};

}  // namespace brix
