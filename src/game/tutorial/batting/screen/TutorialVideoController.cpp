/*
 * Shows a looping lesson window beside the shot stages. A stage announcement either starts a
 * delayed opening or closes the window, and contact with the ball closes it too. The first drive's
 * window zooms down into place, while later ones slide in on a tween that is built once per
 * enabling and replayed. When the attempts run out, a separate tween makes the window pulse.
 */
#include "game/tutorial/batting/screen/TutorialVideoController.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/tutorial/batting/BattingStages.h"

namespace brix {
namespace {

// The extra 0.2 s opens the clip just after TutorialUiController has shown the first drive's shot
// layout.
constexpr float kFirstClipDelay = GlobalVariables::duration5_1 + GlobalVariables::duration5_2 + 0.2F;
constexpr float kSlideDistance = 200;
constexpr float kSlideSeconds = 1;
constexpr float kZoomScale = 2;
constexpr float kZoomSeconds = 0.7F;
constexpr float kPulseScale = 1.1F;
constexpr float kPulseSeconds = 0.5F;
constexpr int kPulseLoops = 4;

}  // namespace

void TutorialVideoController::OnEnable() {
    ToggleVideoUi(false);
    Listen(this, EventID::TUTORIAL_STAGE_START, &TutorialVideoController::TutorialStageStart_X);
    Listen(this, EventID::EVENT_MAX_STAGE_ATTEMPT_REACHED, &TutorialVideoController::ScaleVideoHolderOnLoop);
    Listen(this, EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, [this] { ToggleVideoUi(false); });

    // The resting place is read once per enabling. The tween runs the offset from 200 down to 0,
    // so the window ends exactly there.
    const Vector2 place = rawImageObject->AnchoredPosition();
    const auto slide = [this, place](float offset) { rawImageObject->SetAnchoredPosition(place + Vector2{offset, 0}); };
    // Enabling again builds a new tween, so the old one must not go on moving the same window.
    _tweener.Kill();
    // Kept after finishing and paused at birth: it moves nothing until ToggleVideoUi restarts it,
    // and can be restarted for every later stage.
    _tweener = Tweens::Value(*this, kSlideDistance, 0, kSlideSeconds, {this, slide})
                   .SetEase(Ease::OutBack)
                   .SetAutoKill(false)
                   .Pause();
}

void TutorialVideoController::TutorialStageStart_X(const Payload& stage) {
    currentStage = StageOf(stage);
    if (BattingStage::IsShotStage(currentStage)) {
        StartRoutine(ShowVideoUi(currentStage));
    } else {
        ToggleVideoUi(false);
    }
}

Routine TutorialVideoController::ShowVideoUi(int stage) {
    co_await Seconds(GlobalVariables::cameraDelay + (stage == BattingStage::kFirstDrive ? kFirstClipDelay : 0));
    // The chosen map needs an entry for every shot stage, since at() throws on a missing key.
    videoPlayer->clip = (HalvaneConfig::USE_SINGLE_JOYSTICK ? singleJoystick_clip : clip).at(stage);
    ToggleVideoUi(true);
}

void TutorialVideoController::ToggleVideoUi(bool show) {
    // A quick player can hit the ball before the window is due; it must not then open over the ball's flight.
    if (!show) StopAllRoutines();
    GameObject& window = *rawImageObject->gameObject;
    videoPlayer->gameObject->SetActive(show);
    window.SetActive(show);
    // The first window starts at twice its size and shrinks to 1 within 0.7 s.
    if (show && currentStage == BattingStage::kFirstDrive) {
        rawImageObject->SetAnchoredPosition(kWindowPosition);
        window.SetLocalScale(Vector3::One() * kZoomScale);
        Tweens::Scale(window, 1, kZoomSeconds);
    } else if (show) {
        _tweener.Restart();
    }
    videoPlayer->ReleasePicture();
}

void TutorialVideoController::ScaleVideoHolderOnLoop() {
    _videoHolerTweener.Kill();
    GameObject& window = *rawImageObject->gameObject;
    // A pulse killed halfway leaves the window enlarged, for example at 1.05; without this reset
    // the next one would start and end there.
    window.SetLocalScale(Vector3::One());
    // Four yoyo loops of 0.5 s run 1, 1.1, 1, 1.1, 1, so an even count ends at normal size. Real
    // time keeps the pace when game time is slowed.
    _videoHolerTweener = Tweens::Scale(window, kPulseScale, kPulseSeconds)
                             .SetEase(Ease::Linear)
                             .SetLoops(kPulseLoops, LoopType::Yoyo)
                             .UseRealTime();
}

}  // namespace brix
