/*
 * Checks three pieces of the batting tutorial on their own, without playing it: the choice of the
 * next stage, the choice of the coach's line and the loader that places objects in the scene.
 */
#include "engine/scene/GameObject.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/tutorial/batting/TutorialController.h"
#include "game/tutorial/batting/coach/OnboardingCoachInstructions.h"
#include "game/tutorial/batting/world/SceneObjectLoader.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using BattingTutorialPieces = EngineTest;

TEST_F(BattingTutorialPieces, AStageOutsideItsTableLeadsToTheEnd) {
    // The stage and the joystick mode are statics that `GetNextTutorialStage` reads, so both are
    // set before each call.
    for (const auto& [isSingleJoystick, stage] : {std::pair{true, 0}, {true, 12}, {false, -1}, {false, 14}}) {
        HalvaneConfig::USE_SINGLE_JOYSTICK = isSingleJoystick;
        TutorialController::currentStage = stage;
        EXPECT_EQ(TutorialController::GetNextTutorialStage(), 8) << stage;
    }
}

TEST_F(BattingTutorialPieces, InstructionsTakeTheLastMatchOrElseTheFirstEntry) {
    // Stage 8 is listed twice and the later list counts, as does the later of its two lines for 1:
    // "late". Nothing there matches 4, so its first line answers; stage 3 has no list, so the
    // first list does.
    const OnboardingCoachInstructions lines{
        {{"5", {{0, "first"}}}, {"8", {{1, "replaced"}}}, {"8", {{0, "opening"}, {1, "early"}, {1, "late"}}}}};
    EXPECT_EQ(lines.GetMessgae(8, 1), "late");
    EXPECT_EQ(lines.GetMessgae(8, 4), "opening");
    EXPECT_EQ(lines.GetMessgae(3, 1), "first");
    EXPECT_ANY_THROW(OnboardingCoachInstructions().GetMessgae(8, 0));
}

TEST_F(BattingTutorialPieces, TheLoaderPlacesACopyEachTimeItIsEnabled) {
    GameObject& object = GameObject::Create("Loader");
    object.SetActive(false);
    object.Add<SceneObjectLoader>()._objectDictionary[OnboardingObjects::Batsman] = {{"Batsman", [](GameObject&) {}},
                                                                                     {1, 2, 3}};
    // Enabled twice, so two copies; switching off removes none.
    for (const bool active : {true, false, true}) object.SetActive(active);
    ASSERT_EQ(object.ChildCount(), 2);
    EXPECT_EQ(object.Child(1).Position(), (Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace brix
