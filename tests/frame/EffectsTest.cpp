/*
 * Checks that match events reach the player as vibrations and particle effects. Both tests build
 * the component under test, raise events on the bus and look at the outcome: a fake device's list
 * of patterns, or which particle objects are active. State carries over from one event to the next
 * within a test, so the order of the events matters.
 */
#include "FrameTest.h"
#include "engine/core/Services.h"
#include "engine/device/Device.h"
#include "engine/render/ParticleSystem.h"
#include "game/frame/effects/HapticsManager.h"
#include "game/frame/effects/IngameParticleController.h"
#include "game/frame/state/GameResult.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {
namespace {

using enum EventID;
using EffectsTest = FrameTest;

// Looking up a missing key in a payload table throws, so the contact point is supplied along with
// the quality.
Payload Contact(int quality) {
    return PayloadTable{{"ContactQuality", quality}, {"Ball2ContactPoint", Vector3{1, 2, 3}}};
}

TEST_F(EffectsTest, ThePlayerFeelsOnlyTheirOwnSide) {
    struct Motor : Device {
        void Vibrate(Haptic pattern) override { felt.push_back(pattern); }
        std::vector<Haptic> felt;
    };
    const auto motor = std::make_shared<Motor>();
    Services::Provide<Device>(motor);
    Make<HapticsManager>();
    GlobalVariables::SetGameMode(GameMode::Multiplayer);
    for (const bool batting : {true, false}) {
        GlobalVariables::IsLocalPlayerBatting = batting;
        Raise(EVENT_ON_SHOT_JOYSTICK_DOWN);
        Raise(EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT);
    }
    // These contacts are raised while IsLocalPlayerBatting is still false, as the loop's last pass
    // left it. With them, six events are raised but four patterns are expected, so some must pass
    // unfelt.
    for (const int quality : {1, 2}) Raise(EVENT_BALL2_CONTACT_WITH_BAT, Contact(quality));
    EXPECT_THAT(motor->felt,
                ElementsAre(Haptic::Selection, Haptic::MediumImpact, Haptic::HeavyImpact, Haptic::Failure));
}

TEST_F(EffectsTest, ParticlesFollowTheMatch) {
    // The order here is also the order of the names in the expected text.
    const std::vector<Ref<ParticleSystem>> effects = {Make<ParticleSystem>("burst"), Make<ParticleSystem>("fireworks"),
                                                      Make<ParticleSystem>("confetti")};
    {
        const BuildScope building;
        auto& controller = Make<IngameParticleController>();
        controller.batBallCollision = effects[0];
        controller.fireworks = {effects[1]};
        controller.confetti = effects[2];
    }
    // The rows run in sequence on one controller, so an expectation includes what earlier rows
    // left showing. The burst from the contact is still there when a 6 adds the fireworks, and
    // readiness for the next delivery clears both.
    const std::tuple<EventID, Payload, std::string> steps[] = {
        {EVENT_OUTCOME_UPDATE, PayloadTable{{"Outcome", 4}}, ""},
        {EVENT_BALL2_CONTACT_WITH_BAT, Contact(2), "burst "},
        {EVENT_OUTCOME_UPDATE, PayloadTable{{"Outcome", 6}}, "burst fireworks "},
        {EVENT_BOTH_READY_DELIVERY, {}, ""},
        {EVENT_ANNOUNCE_GAME_OVER, GameResult::DRAW, ""},
        {EVENT_ANNOUNCE_GAME_OVER, GameResult::WIN, "fireworks confetti "},
    };
    for (const auto& [event, payload, expected] : steps) {
        Raise(event, payload);
        std::string shown;
        for (const auto effect : effects) shown += effect->IsActiveAndEnabled() ? effect->gameObject->name + ' ' : "";
        EXPECT_EQ(shown, expected) << ToString(event);
    }
}

}  // namespace
}  // namespace brix
