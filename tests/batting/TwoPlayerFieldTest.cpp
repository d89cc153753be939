/*
 * Loads the multiplayer match scene for a local player who bats or bowls and checks whose field it
 * shows and what it makes of absent joysticks. Start unloads a scene left by an earlier pass, sets
 * the mode and side, then loads afresh and removes the screens. The tests then drive the scene
 * through HalvEventHandler events and read the result from the shared singletons.
 */
#include "MatchTest.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/batting/bat/BatControllerBase.h"
#include "game/batting/fielding/FielderManager.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/ScoreTracker.h"

namespace brix {
namespace {

using enum EventID;

/// The two-player scene outside a room, and without its HUD.
class TwoPlayerField : public MatchTest {
protected:
    void Start(bool bats) {
        if (Scenes::Unload(kMultiplayerMatchScene)) Step(2);
        GlobalVariables::SetGameMode(GameMode::Multiplayer);
        GlobalVariables::IsLocalPlayerBatting = bats;
        Scenes::Load(kMultiplayerMatchScene);
        Step(5);
        ScreenManager::Instance->RemoveAllScreens();
        Step(2);
    }
};

TEST_F(TwoPlayerField, IsThatOfTheSideWhichBowls) {
    HalvServerDataCache::Insatnce->matchMakingInfo.opponentTeamConfiguration.field = {{.p = "17"}};
    // Only index 17 is set, to match the "17" given as the opponent's one field position.
    constexpr FieldMask kOpponents{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    for (const bool batsFirst : {true, false}) {
        Start(batsFirst);
        EXPECT_EQ(FielderManager::Instance->fieldPositions == kOpponents, batsFirst);
        // The innings and the side change hands without a reload, so the event alone must bring in
        // the other field.
        ScoreTracker::currentInnings = 1;
        GlobalVariables::IsLocalPlayerBatting = !batsFirst;
        HalvEventHandler::TriggerEvent(EVENT_BOTH_READY_DELIVERY);
        EXPECT_EQ(FielderManager::Instance->fieldPositions == kOpponents, !batsFirst);
    }
}

TEST_F(TwoPlayerField, ReadsMissingSticksAsCentredOnEitherPhone) {
    for (const bool bats : {true, false}) {
        Start(bats);
        HalvEventHandler::TriggerEvent(EVENT_ON_SHOT_JOYSTICK_DOWN, ShotType::Pulls);
        HalvEventHandler::TriggerEvent(EVENT_ON_MOVEMENT_JOYSTICK_DOWN);
        Play(0.5);
        EXPECT_EQ(BatControllerBase::Instance->GetJoystickDirection(), Vector2{});
        EXPECT_EQ(GameObject::Find("batsmanParent")->Position(), Vector3{});
    }
}

}  // namespace
}  // namespace brix
