/*
 * Vibrates the device when the shot stick is pressed and on some bat contacts. The contact handler
 * receives no stage, so the class keeps the one last announced by TUTORIAL_STAGE_START.
 */
#include "game/tutorial/batting/TutorialHapticsManager.h"

#include "engine/device/Device.h"
#include "game/tutorial/batting/BattingStages.h"

namespace brix {

void TutorialHapticsManager::OnEnable() {
    using enum EventID;
    Listen(this, TUTORIAL_STAGE_START, [this](const Payload& stage) { currentStage = StageOf(stage); });
    Listen(this, EVENT_ON_SHOT_JOYSTICK_DOWN, &TutorialHapticsManager::DoHapticsOnInputGettingSelected);
    Listen(this, TUTORIAL_BALL2_CONTACT_WITH_BAT, &TutorialHapticsManager::TutorialBall2ContactWithBat);
}

void TutorialHapticsManager::DoHapticsOnInputGettingSelected() {
    Device::Current().Vibrate(Haptic::Selection);
}

void TutorialHapticsManager::TutorialBall2ContactWithBat() {
    using namespace BattingStage;
    // Contacts in the other shot stages give no vibration. The single-joystick order has no high
    // cut, so a run from stage 1 has it just on the first and last drives.
    if (currentStage == kFirstDrive || currentStage == kHighCut) Device::Current().Vibrate(Haptic::RigidImpact);
    if (currentStage == kLastDrive) Device::Current().Vibrate(Haptic::MediumImpact);
}

}  // namespace brix
