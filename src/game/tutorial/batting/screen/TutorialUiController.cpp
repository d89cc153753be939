/*
 * Lays out the sticks and guides for each tutorial stage. After the welcome, a stage announcement
 * clears the screen and then starts the layout for that stage, mostly through coroutines that wait
 * for the camera or the coach. Presses and releases of the sticks hide and restore the current
 * guide, and contact with the ball clears everything again. The stored stage decides which guide
 * the stick events touch, so it is set before any layout starts.
 */
#include "game/tutorial/batting/screen/TutorialUiController.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/tutorial/batting/BattingStages.h"

namespace brix {
namespace {

using namespace BattingStage;

constexpr float kPhoneGuideDelay = 0.9F;
constexpr float kPhoneGuideSeconds = 2.5F;
constexpr float kAfterPhoneGuideSeconds = 0.1F;
constexpr float kFirstWalkDelay = 0.5F;
constexpr float kCameraFlightSeconds = GlobalVariables::duration5_1 + GlobalVariables::duration5_2;

}  // namespace

void TutorialUiController::OnCreate() {
    // The tutorial can run without a screen manager, in which case there are no screens to remove.
    if (ScreenManager::Instance) ScreenManager::Instance->RemoveAllScreens();
    coachPanel->SetActive(true);
    DisableAllUi();
}

void TutorialUiController::OnEnable() {
    using enum EventID;
    Listen(this, TUTORIAL_STAGE_START, &TutorialUiController::TutorialStageStart_X);
    Listen(this, TUTORIAL_BALL2_CONTACT_WITH_BAT, &TutorialUiController::DisableAllUi);
    Listen(this, EVENT_ON_SHOT_JOYSTICK_DOWN, [this] { ToggleShotGuide(false); });
    Listen(this, EVENT_ON_SHOT_JOYSTICK_UP, [this] { ToggleShotGuide(true); });
    Listen(this, EVENT_ON_MOVEMENT_JOYSTICK_DOWN, [this] { ToggleWalkGuide(false); });
    Listen(this, EVENT_ON_MOVEMENT_JOYSTICK_UP, [this] { ToggleWalkGuide(true); });
}

void TutorialUiController::TutorialStageStart_X(const Payload& stage) {
    currentTutorialStage = StageOf(stage);
    // Returning here leaves the screen as OnCreate and OnStart set it, already cleared.
    if (currentTutorialStage == kWelcome) return;
    DisableAllUi();
    if (currentTutorialStage == kHoldPhone) StartRoutine(ShowPhoneGuide());
    if (currentTutorialStage == kFirstWalk) StartRoutine(ShowWalkLayoutSoon());
    if (currentTutorialStage == kSecondWalk) ShowWalkLayout();
    if (IsShotStage(currentTutorialStage)) StartRoutine(ShowShotLayout(currentTutorialStage));
}

void TutorialUiController::DisableAllUi() {
    for (const auto& each : {leftJoystick, rightThreeButtonJoystick, rightSingleButtonJoystick, guide2, guide3, guide4,
                             guidePull, guideCut, guideDrive}) {
        each->SetActive(false);
    }
}

// This stage asks nothing of the player: the guide appears after 0.9 s, stays for 2.5 s, and the
// stage completes itself 0.1 s later, 3.5 s after its start.
Routine TutorialUiController::ShowPhoneGuide() {
    co_await Seconds(kPhoneGuideDelay);
    guide2->SetActive(true);
    co_await Seconds(kPhoneGuideSeconds);
    guide2->SetActive(false);
    co_await Seconds(kAfterPhoneGuideSeconds);
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_STAGE_COMPLETED);
}

Routine TutorialUiController::ShowWalkLayoutSoon() {
    co_await Seconds(kFirstWalkDelay);
    ShowWalkLayout();
}

void TutorialUiController::ShowWalkLayout() {
    leftJoystick->SetActive(true);
    // Goes through the toggle so that the stored stage picks the guide: guide3 for the first walk,
    // guide4 for the second.
    ToggleWalkGuide(true);
}

Routine TutorialUiController::ShowShotLayout(int stage) {
    // Only the first drive also waits out the camera flight; later shot stages wait just for
    // cameraDelay.
    co_await Seconds(GlobalVariables::cameraDelay + (stage == kFirstDrive ? kCameraFlightSeconds : 0));
    (HalvaneConfig::USE_SINGLE_JOYSTICK ? rightSingleButtonJoystick : rightThreeButtonJoystick)->SetActive(true);
    GuideOf(stage).SetActive(true);

    const bool isLastOfItsFamily = stage == kHighCut || stage == kLastDrive || stage == kHighPull;
    // The families that are not being taught fade to 0.4 alpha, but only to 0.9 in the high cut,
    // last drive and high pull stages. In the high cut, for example, cuts show at 1 and pulls and
    // drives at 0.9.
    const Color untaught = isLastOfItsFamily ? partialVisibility_2 : partialVisibility;
    const auto show = [&](Image& family, ShotType shot) {
        // ToggleFamilies in TutorialShotJoystickVisibilityController may have switched the family
        // off during an earlier press.
        family.gameObject->SetActive(true);
        family.color = shot == TaughtShot(stage) ? fullVisibility : untaught;
    };
    show(*leftShot, ShotType::Pulls);
    show(*rightShot, ShotType::Cuts);
    show(*straightShot, ShotType::Drives);
}

void TutorialUiController::ToggleWalkGuide(bool show) {
    if (currentTutorialStage == kFirstWalk) guide3->SetActive(show);
    if (currentTutorialStage == kSecondWalk) guide4->SetActive(show);
}

void TutorialUiController::ToggleShotGuide(bool show) {
    const int stage = currentTutorialStage;
    // In the other shot stages the guide does not react to the stick and stays up during a press.
    if (stage == kFirstDrive || stage == kLastDrive || stage == kHighCut) GuideOf(stage).SetActive(show);
}

GameObject& TutorialUiController::GuideOf(int shotStage) const {
    switch (TaughtShot(shotStage)) {
        case ShotType::Pulls: return *guidePull;
        case ShotType::Cuts: return *guideCut;
        // Drives share the default, so a reference is returned whatever TaughtShot gives.
        default: return *guideDrive;
    }
}

}  // namespace brix
