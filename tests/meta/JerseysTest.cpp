/*
 * Dresses a batsman, his partner and a fielder and reads the names of the textures they wear. The
 * jersey choices and the batting side are set before the figures are built, and events then play
 * the end of an innings.
 */
#include <gmock/gmock.h>

#include "content/rigs/Jerseys.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/assets/AdressableAssetLoader.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using ::testing::ElementsAre;

class MatchJerseys : public EngineTest {
protected:
    void StartMatch(bool isCareer, const std::string& opponentJersey) {
        GameObject& root = GameObject::Create("Match");
        root.Add<AdressableAssetLoader>();
        auto& player = root.Add<HalvServerDataCache>();
        player.seasonInfo.currentSeasonId = 2;
        player.inventory.selectedJerseyId = 12;
        player.matchMakingInfo.opponentJerseyId = opponentJersey;
        GlobalVariables::IsLocalPlayerBatting = true;
        Jerseys::RegisterCollections();
        {
            // The scope closes before the first frame is run below.
            const BuildScope building;
            const BatsmanRig batsman = Rigs::AddBatsman(&root);
            // Worn reports in this order. Figure 1 is dressed as the partner and figure 2 as the
            // only fielder.
            figures = {batsman.batsman, Rigs::AddStandingBatsman(&root), Rigs::AddStandingBatsman(&root)};
            Jerseys::DressMatch(isCareer, batsman, figures[1], {figures[2].object});
        }
        Run(0.2);
    }

    /// By the batsman, his partner and a fielder.
    std::vector<std::string> Worn() const {
        std::vector<std::string> keys;
        for (const Figure& figure : figures) keys.push_back(figure.outfit->SharedMaterial().texture.key);
        return keys;
    }

    std::vector<Figure> figures;
};

TEST_F(MatchJerseys, ChangeSidesOnlyAfterTheInnings) {
    StartMatch(false, "7");
    // The batting side has already changed, yet closing a transition screen alone must not swap
    // the jerseys. That takes the end of the innings first.
    GlobalVariables::IsLocalPlayerBatting = false;
    HalvEventHandler::TriggerEvent(EventID::EVENT_TRANSITION_SCREEN_CLOSE);
    Run(1);
    EXPECT_THAT(Worn(), ElementsAre("jersey_12", "jersey_12", "jersey_7"));

    HalvEventHandler::TriggerEvent(EventID::EVENT_END_OF_INNINGS);
    HalvEventHandler::TriggerEvent(EventID::EVENT_TRANSITION_SCREEN_CLOSE);
    Run(1);
    EXPECT_THAT(Worn(), ElementsAre("jersey_7", "jersey_7", "jersey_12"));
}

TEST_F(MatchJerseys, AnUnknownOneIsReplacedByTheFirst) {
    StartMatch(false, "999");
    // The fielder is last and wears the opponent's jersey, whose id 999 is not in the collection.
    EXPECT_EQ(Worn().back(), "jersey_0");
}

TEST_F(MatchJerseys, TheCareerIgnoresThePlayersChoice) {
    StartMatch(true, "7");
    // Neither the player's 12 nor the opponent's 7 is used; the sides get fixed jerseys.
    EXPECT_THAT(Worn(), ElementsAre("jersey_0", "jersey_0", "jersey_1"));
}

}  // namespace
}  // namespace brix
