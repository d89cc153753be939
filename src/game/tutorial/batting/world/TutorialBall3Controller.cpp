/*
 * Times the flight of the hit ball: contact starts a 3 s wait, after which the stage is reported
 * complete.
 */
#include "game/tutorial/batting/world/TutorialBall3Controller.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {
namespace {

constexpr float kFlightSeconds = 3;

}  // namespace

void TutorialBall3Controller::OnEnable() {
    // This is where the ball is put away; Reset only reports completion, so the ball stays visible
    // until the next stage starts.
    Listen(this, EventID::TUTORIAL_STAGE_START, [this] { ToggleBall3(false); });
    Listen(this, EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, [this] { StartRoutine(Reset()); });
}

void TutorialBall3Controller::ToggleBall3(bool show) {
    ball3->SetActive(show);
}

Routine TutorialBall3Controller::Reset() {
    co_await Seconds(kFlightSeconds);
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_STAGE_COMPLETED);
}

}  // namespace brix
