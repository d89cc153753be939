/*
 * Starts innings and reports fake collisions through game events, then reads what
 * FakeColliderController did to its volumes and its record of the ball. The fixture gives it two
 * box colliders with sizes listed by difficulty, easy first. An innings start picks the sizes; the
 * record of a ball lasts until both sides are ready for the next delivery.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/ball/FakeColliderController.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using enum FakeCollisionType;

// Differs from both listed sizes, so a volume that was never resized shows up.
constexpr Vector3 kEditorSize{9, 9, 9};
constexpr Vector3 kEasy{2, 2, 2};
constexpr Vector3 kNormal{1, 1, 1};

/// A controller with two volumes: one sized for both difficulties, and one that has only its easy size.
class AssistVolumeRecord : public EngineTest {
protected:
    AssistVolumeRecord() {
        GameObject& object = GameObject::Create("Batsman");
        controller = object.Add<FakeColliderController>();
        both = Collider::AddBox(object.AddChild("Both"), kEditorSize);
        easyOnly = Collider::AddBox(object.AddChild("EasyOnly"), kEditorSize);
        controller->fakeColliderDifficultyDatas = {{both, {{}, {}}, {kEasy, kNormal}}, {easyOnly, {{}}, {kEasy}}};
    }

    void StartInnings(GameMode mode, int levelIndex) {
        GlobalVariables::SetGameMode(mode);
        GlobalVariables::CurrentSelectedLevelIndex = levelIndex;
        HalvEventHandler::TriggerEvent(EventID::EVENT_INNINGS_START);
    }

    static void Enter(FakeCollisionType kind) {
        HalvEventHandler::TriggerEvent(EventID::EVENT_ON_FAKE_COLLIDER_TRIGGERED, kind);
    }

    Ref<FakeColliderController> controller;
    Ref<Collider> both;
    Ref<Collider> easyOnly;
};

TEST_F(AssistVolumeRecord, TheEasySizesServeOnlyTheFirstFiveCareerLevels) {
    struct Case {
        GameMode mode;
        int levelIndex;
        Vector3 size;
    };
    // Level indices count from 0: index 4 is the fifth level and still easy, index 5 the sixth and
    // normal. Multiplayer is normal even at index 0.
    for (const auto& [mode, levelIndex, size] :
         {Case{GameMode::SinglePlayer, 4, kEasy}, Case{GameMode::SinglePlayer, 5, kNormal},
          Case{GameMode::Multiplayer, 0, kNormal}}) {
        // An easy innings first gives `both` a size that the normal cases must replace, and
        // `easyOnly` one to keep.
        StartInnings(GameMode::SinglePlayer, 0);
        StartInnings(mode, levelIndex);
        EXPECT_EQ(both->size, size) << levelIndex;
        EXPECT_EQ(easyOnly->size, kEasy) << "a volume without a normal size keeps the one it has";
    }
}

TEST_F(AssistVolumeRecord, KeepsTheFirstKindOfEachBallAndRaisesTheCutFollowerOnce) {
    int followerReports = 0;
    HalvEventHandler::AddListener(EventID::EVENT_ON_CUT_SHOT_COLLIDER_FOLLOWER_TRIGGER,
                                  Unowned([&followerReports] { ++followerReports; }));

    Enter(FC_Pulls);
    // The second kind is ignored until the next ball.
    Enter(FC_Drives);
    EXPECT_TRUE(controller->isFakeColliderTriggered);
    EXPECT_EQ(controller->fakeCollisionType, FC_Pulls);

    HalvEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY);
    EXPECT_FALSE(controller->isFakeColliderTriggered);
    EXPECT_EQ(controller->fakeCollisionType, FC_None);

    // Repeated contact keeps the kind but tells the listener once.
    for (int step = 0; step < 5; ++step) Enter(FC_CUTS_FOLLOW);
    EXPECT_EQ(controller->fakeCollisionType, FC_CUTS_FOLLOW);
    EXPECT_EQ(followerReports, 1);
}

}  // namespace
}  // namespace brix
