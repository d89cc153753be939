#pragma once

#include <array>
#include <string>

#include "engine/math/Vector.h"
#include "game/backend/team/TeamConfiguration.h"

namespace brix {

class Object;

namespace proto {
class TeamConf;
}

/// The player's team: the configuration that the field editor changes, and the last one that the backend accepted.
class TeamConfigurationDataContainer {
public:
    /// The field slots on the editor's map.
    static constexpr std::array<Vector2, 18> fieldPoints{{
        {-45, 123},
        {45, 123},
        {-156, 37},
        {156, 37},
        {-129, -99},
        {129, -99},
        {-300, 0},
        {300, 0},
        {-255, -157},
        {255, -157},
        {-164, -259},
        {164, -259},
        {-63, 47},
        {63, 47},
        {-63, -42},
        {63, -42},
        {-100, 257},
        {100, 257},
    }};
    static constexpr std::array outerNode{6, 7, 8, 9, 10, 11, 16, 17};
    static constexpr std::array innerNode{0, 1, 2, 3, 4, 5, 12, 13, 14, 15};

    TeamConfiguration teamConfiguration;
    TeamConfiguration teamConfigurationTemp;  ///< What a refused update goes back to.
    bool teamConfigModified = false;

    /// `owner` is the client model that holds the container: replies are dropped once it is gone.
    explicit TeamConfigurationDataContainer(Object& owner) : owner(owner) {}

    /// The encrypted preference that keeps an account's unsaved edit while the game is in the background.
    static std::string UnsavedEditKey(int rid) { return std::to_string(rid) + "TeamConfigurationKey"; }

    /// Takes the backend's configuration, and sends it back repaired when it breaks the field rules.
    void TeamConfigurationInit(const proto::ProtoTeamConf& received);
    /// Takes up the unsaved edit of an earlier run, if there is one, and sends it.
    void CheckTeamConfigurationWithLocal();

    /// The field rules: no two fielders on a slot, and at most three in a ring. Moves the offenders, in the given
    /// configuration too; when it has moved any, the final one lists the outer ring first.
    static bool IsTeamConfigurationNeedToUpdate(TeamConfiguration& teamConfigurationdata,
                                                TeamConfiguration& finalTeamConfiguration);

    /// Sends the configuration when it needed a repair or comes from the editor.
    void UpdateTeamConfigurationToAccount(TeamConfiguration& configuration, bool updatingFromFieldSetup);
    /// Sends the current configuration; `configuration` becomes the confirmed one when the backend accepts.
    void UpdateTeamConfigurationToServer(const TeamConfiguration& configuration);

    TeamConfiguration& GetTeamConfiguration() { return teamConfiguration; }
    static const auto& GetFieldPoints() { return fieldPoints; }
    proto::TeamConf GetTeamConf() const;
    static proto::TeamConf GetTeamConf(const TeamConfiguration& configuration);

private:
    Object& owner;
};

}  // namespace brix
