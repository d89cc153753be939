/*
 * Creates the objects that keep the player's data, talk to the server and sign the player in, and
 * loads the level tables on the way. The rows of levels.json are turned into structs and put
 * straight into the PlayerDataManager2 that has just been added. The objects that come after it in
 * the build therefore find the tables already filled. Malformed tables are reported through Json's
 * Fail, at the value that is wrong.
 */
#include "content/scenes/BackendManagers.h"

#include "content/screens/account/AccountPrompts.h"
#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/harness/TestingServer.h"
#include "game/backend/model/HalvServerData.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/backend/session/MinimiseTimer.h"
#include "game/backend/stats/StatsManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/meta/economy/LivesManager.h"

namespace brix {
namespace {

// The spelling must match exactly: "T20" is read, while "t20" or an empty name goes to Fail. TEST
// is checked last, so the final return needs no test of its own.
MatchCategory ReadCategory(const Json& json) {
    const std::string name = json.String();
    if (name == "ODI") return MatchCategory::ODI;
    if (name == "T20") return MatchCategory::T20;
    if (name != "TEST") json.Fail("must be ODI, T20 or TEST");
    return MatchCategory::TEST;
}

// The player's team is the same for all levels and stands once beside the rows, so it is passed
// in; the opponent comes from the row. The row's target becomes the value to reach for the first
// star.
LevelDef ReadLevel(const Json& row, const std::string& playerTeamKey) {
    return {.levelNumber = row["levelNumber"].Int(),
            .matchCategory = ReadCategory(row["matchCategory"]),
            .star1_matchObjectiveValue = row["target"].Int(),
            .matchName = row["matchName"].String(),
            .playerTeamKey = playerTeamKey,
            .opponentTeamKey = row["opponentTeamKey"].String(),
            .maxOvers = row["maxOvers"].Int(),
            .oversComplete = row["oversComplete"].Int(),
            .ballsComplete = row["ballsComplete"].Int(),
            .currentScore = row["currentScore"].Int(),
            .maxWickets = row["maxWickets"].Int(),
            .wicketsLost = row["wicketsLost"].Int()};
}

// The values fill the struct by position, so their order must follow its fields. As they are all
// read with Int, two that are swapped would not stand out when compiling.
LevelCompletionResouceStruct ReadReward(const Json& row) {
    return {row["levelNumber"].Int(),   row["tokens_1_Star"].Int(),         row["tokens_2_Star"].Int(),
            row["tokens_3_Star"].Int(), row["multiplayerCoinReward"].Int(), row["energy"].Int()};
}

// Both the levels and the rewards pass through here, which keeps the two tables equally long. Only
// the number of rows is compared, not their order or their levelNumber.
std::vector<Json> RowsOf(const Json& table) {
    std::vector<Json> rows = table.Items();
    if (std::ssize(rows) != GlobalVariables::TotalLevelsInGame) table.Fail("needs one row for each level");
    return rows;
}

// Rows are appended in the order of the file, so this must run once for each manager: a second run
// would double both tables.
void LoadLevelTables(PlayerDataManager2& manager) {
    const Json tables = Json::LoadAsset("levels.json");
    for (const Json& row : RowsOf(tables["levels"])) {
        manager._levelDataHolder.levelData.push_back(ReadLevel(row, tables["playerTeamKey"].String()));
    }
    for (const Json& row : RowsOf(tables["rewards"]))
        manager._levelRewardDataHolder.rewardData.push_back(ReadReward(row));
    const Json match = tables["multiplayerMatch"];
    manager._MultiplayerMatchData = {.wickets = match["wickets"].Int(), .maxOvers = match["maxOvers"].Int()};
}

}  // namespace

void AddBackendManagers() {
    GameObject::Create("StoreManager").Add<StoreManager>();
    GameObject::Create("LivesManager").Add<LivesManager>();
    LoadLevelTables(GameObject::Create("PlayerDataManager").Add<PlayerDataManager2>());

    GameObject& model = GameObject::Create("ServerData");
    model.Add<HalvServerData>();
    model.Add<HalvServerDataCache>();
    model.Add<StatsManager>();
    model.Add<MinimiseTimer>();

    GameObject& gateway = GameObject::Create("Gateway");
    gateway.Add<HalvaneApiWrapper>();
    // The testing server joins the gateway's object only in builds or runs where the debug switch
    // is on.
    if (ProjectSetting::enableDebugDefine) gateway.Add<TestingServer>();

    // Last, since its first frame sets the start-up going.
    GameObject& account = GameObject::Create("AccountLoginManager");
    account.Add<GoogleSignInManager>();
    account.Add<AccountLoginManager>().loginUITemplate = AccountPromptsTemplate();
}

}  // namespace brix
