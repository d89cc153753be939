/*
 * Takes the career map from its covered start to the next thing the player should do. Open either
 * hands over to the batting lesson or, still under the cover, finds the highest unlocked level,
 * fills in the icons and places the map. It then reveals the map and starts at most one lead: a
 * coach or the match details. The steps share GlobalVariables, so the highest unlocked level must
 * be set before anything compares with it, and the selected level before the details open.
 */
#include "game/meta/career/CareerMapUi.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/frame/audio/HalvMainMenuBGHandler.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/meta/career/CareerMapAnimsUi.h"
#include "game/meta/career/LevelIconUi.h"
#include "game/meta/economy/TopBarUi.h"
#include "game/meta/economy/WelcomePack.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr float kRevealDelay = 0.5F;
constexpr float kRevealDelayAfterBowlingTutorial = 1.5F;
constexpr float kCoverFadeSeconds = 0.2F;
constexpr float kDetailsDelay = 0.8F;
// For this long after a counted tap on multiplayer, further taps are ignored.
constexpr float kDoubleTapSeconds = 0.5F;
constexpr float kCoachSliderDelay = 2;
constexpr float kBowlingCoachFillSeconds = 1.5F;
constexpr float kMultiplayerCoachFillSeconds = 5;
constexpr float kStraightDriveDegrees = 180;

int StarsOn(int levelIndex) {
    // Throws when the player data has no entry for the level, so there must not be more icons than
    // level stats.
    return PlayerDataManager2::Instance()->playerData.levelStats.at(levelIndex).GetStarsAchieved();
}

int PageOf(int levelIndex) {
    // Whole division: with ten levels to a page, index 9 is on page 0 and index 10 on page 1.
    return levelIndex / GlobalVariables::LevelsPerMapPage;
}

bool IsMultiplayerUnlocked() {
    return GlobalVariables::HighestUnlockedLevelIndex >= HalvaneConfig::MULTIPLAYER_UNLOCK_LEVEL;
}

bool IsBowlingTutorialNext() {
    return GlobalVariables::HighestUnlockedLevelIndex == GlobalVariables::kBowlingTutorialLevelIndex;
}

bool IsMultiplayerCoachDue() {
    // The completed step must be exactly Step1. MultiplayerStartTutorialDone reports Step2, and
    // the network error prompt sets the skip flag; either is meant to end the coach's visits.
    return IsMultiplayerUnlocked() && !GlobalVariables::ismaintainenceOn && HalvaneUtils::IsNetworkAvailable() &&
           !GlobalVariables::SkipCareermapMvpStep1 &&
           HalvServerDataCache::Insatnce->modeProgressionContainer.GetCurrentCompletedMvpOnboardingStep() ==
               MvpTutorialStep::Step1;
}

}  // namespace

void CareerMapUi::OnCreate() {
    Instance = this;
    // Opaque from the first moment, so that nothing Open arranges is seen before Reveal.
    screenCoverCg->alpha = 1;
}

void CareerMapUi::OnEnable() {
    Listen(this, WelcomePack::OnRewardClaim, &CareerMapUi::UpdateRewardSprite);
}

void CareerMapUi::OnDestroy() {
    if (HalvMainMenuBGHandler::Instance) HalvMainMenuBGHandler::Instance->PauseMusic();
}

Routine CareerMapUi::Open() {
    if (PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefKeys::OnboardingStatus)) {
        if (const auto audio = HalvAudioContainer::Instance) {
            audio->PlayMusicWithDelay(HalvAudioClip::AUDIO_CLIP_HOME_SCREEN_MUSIC);
        }
    } else if (!HalvaneConfig::SKIP_TUTORIAL) {
        // Until onboarding is done, the lesson is loaded and the rest of Open is skipped: the map
        // stays covered and no level unlock is recorded.
        LoadBattingLesson();
        co_return;
    }

    SetHighestUnlockedLevelIndex();
    const int highest = GlobalVariables::HighestUnlockedLevelIndex;
    // The player has moved past the highest level played so far. If that was index 9 and index 10
    // is now open, at ten levels a page, the map starts on page 0 and Reveal scrolls it to page 1.
    const bool isNewlyUnlocked = GlobalVariables::LastHighestPlayedLevelIndex < highest &&
                                 GlobalVariables::HasUserFinishedAnyLevel &&
                                 PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefKeys::IsRewarded);
    shouldMatchDetailPopupAutoOpen = isNewlyUnlocked || IsBowlingTutorialNext();
    CheckMultiplayerLockState();
    UpdateLevelIcons();
    // Under the cover, so that the player sees the map move by one page at most.
    scrollSnap->JumpToPage(PageOf(isNewlyUnlocked ? highest - 1 : highest));

    // Read before the wait, since the flag is cleared after it and lengthens only one opening.
    const bool wasBowling = GlobalVariables::IsPlayerComingFromBowlingOnboarding;
    co_await Seconds(wasBowling ? kRevealDelayAfterBowlingTutorial : kRevealDelay);
    GlobalVariables::IsPlayerComingFromBowlingOnboarding = false;

    Reveal();
    AllAnalyticsManager::RecordDashboardOpen();
    LeadToNextStep();
    UpdateDebugValues();
    UpdateRewardSprite();
}

void CareerMapUi::SetHighestUnlockedLevelIndex() {
    const int highest = ModeProgressionContainer::GetHighestunlockLevel();
    GlobalVariables::HighestUnlockedLevelIndex = highest;

    // The saved key keeps a level from being recorded again each time the map is made. Index 4 is
    // stored and recorded as level 5.
    const std::string reportedKey = fmt::format("level_unlock_{}", highest + 1);
    if (PlayerPrefWrapper::HasKey(reportedKey)) return;
    PlayerPrefWrapper::SetPlayerPrefsInt(reportedKey, 1);
    AllAnalyticsManager::RecordLevelUnlock(highest + 1);
}

void CareerMapUi::CheckMultiplayerLockState() {
    multiplayerButton->SetActive(IsMultiplayerUnlocked());
    multiplayerButtonLockedState->SetActive(!IsMultiplayerUnlocked());
}

void CareerMapUi::UpdateLevelIcons() {
    for (int index = 0; index < std::ssize(levelIconUi); ++index) {
        levelIconUi[index]->UpdateLevelIcon(index, StarsOn(index), {this, &CareerMapUi::OnClickButton});
    }
}

void CareerMapUi::Reveal() {
    const int highest = GlobalVariables::HighestUnlockedLevelIndex;
    if (LoadingScreenUi::Instance) LoadingScreenUi::Instance->DisableLoadingScreen();
    // The map is under its cover until here, so the scroll that follows is the first movement the
    // player can see.
    FadeAwayScreenCover();
    scrollSnap->ScrollToPage(PageOf(highest));
    // Checked last, when the map is already being uncovered; the throw leaves Open before it could
    // lead on to a level without an icon.
    if (highest >= std::ssize(levelIconUi)) {
        throw std::out_of_range(
            fmt::format("CareerMapUi, Start(), HighestUnlockedLevelIndex, IndexOutOfRange, Index:{}", highest));
    }
}

void CareerMapUi::FadeAwayScreenCover() {
    // Cleared at once rather than after the fade, so that taps reach the map while the cover is
    // still fading.
    screenCoverCg->blocksRaycasts = false;
    Tweens::Fade(*screenCoverCg, 0, kCoverFadeSeconds);
}

void CareerMapUi::LeadToNextStep() {
    // The order is the priority. A coach that is due takes the place of the automatic match
    // details, so that the two never open over each other.
    if (IsBowlingTutorialNext()) {
        ShowBowlingCoach();
    } else if (IsMultiplayerCoachDue()) {
        CheckMvpOnboarding();
    } else if (shouldMatchDetailPopupAutoOpen) {
        AutoOpenMatchDetails(GlobalVariables::HighestUnlockedLevelIndex);
    }
}

void CareerMapUi::OnClickButton(int levelIndex, float x, float y) {
    // A locked level only shows its message, and the earlier selection is kept. UnlockAllLevels
    // lets every tap through.
    if (levelIndex > GlobalVariables::HighestUnlockedLevelIndex && !GlobalVariables::UnlockAllLevels) {
        if (CareerMapAnimsUi::Instance) CareerMapAnimsUi::Instance->PlayLockedAnimation(x, y);
        return;
    }
    GlobalVariables::CurrentSelectedLevelIndex = levelIndex;
    // The tap is what the bowling coach was waiting for. Its block on the top bar is lifted before
    // the details open, because the popup sets its own block when it is enabled.
    if (GlobalVariables::IsPlayingBowlingTutorial()) {
        TopBarUi::Block(false);
        bowlingCoachPopup->SetActive(false);
    }
    OpenMatchDetails();
}

void CareerMapUi::AutoOpenMatchDetails(int levelIndex) {
    // Stored before the delay. A tap on another level meanwhile overwrites it, and the screen
    // check after the wait then keeps a second popup from opening.
    GlobalVariables::CurrentSelectedLevelIndex = levelIndex;
    StartRoutine(OpenMatchDetailsWithDelay());
}

Routine CareerMapUi::OpenMatchDetailsWithDelay() {
    co_await Seconds(kDetailsDelay);
    // A quick player has opened something else by now.
    if (ScreenManager::Instance->GetCurrentScreen() == Screen::Home) OpenMatchDetails();
}

void CareerMapUi::OpenMatchDetails() {
    const Screen details =
        GlobalVariables::IsPlayingBowlingTutorial() ? Screen::BowlingTutorialMatch_Details : Screen::Match_Details;
    ScreenManager::Instance->ChangeScreen(details, ScreenType::Additive, true);
}

void CareerMapUi::CheckMvpOnboarding() {
    // The same coach may be recorded more than once, as it returns with each new map until its
    // step is completed or skipped.
    AllAnalyticsManager::RecordMultiplayerBoarding("multi_onboard");
    ShowCoach(*multiplayerCoachPopup, *multiplayerCoachSlider, kMultiplayerCoachFillSeconds);
}

void CareerMapUi::ShowBowlingCoach() {
    ShowCoach(*bowlingCoachPopup, *bowlingCoachSlider, kBowlingCoachFillSeconds);
    maskImage->SetPosition(bowlingTutorialLevel->Position());
}

void CareerMapUi::ShowCoach(GameObject& popup, Slider& slider, float fillSeconds) {
    // The top bar stays blocked until the player answers: OnClickButton lifts it for the bowling
    // coach, SkipMultiplayerTutorial for the multiplayer one.
    TopBarUi::Block(true);
    popup.SetActive(true);
    slider.SetValue(0);
    // The slider rests at 0 for two seconds and then fills, so the bowling coach reaches its end
    // after 3.5 seconds and the multiplayer coach after 7.
    Tweens::SliderValue(slider, kCoachSliderEnd, fillSeconds).SetDelay(kCoachSliderDelay);
}

void CareerMapUi::SkipMultiplayerTutorial() {
    // Also called from the network error prompt, so it must work when no coach is open; both calls
    // merely set a state.
    multiplayerCoachPopup->SetActive(false);
    TopBarUi::Block(false);
}

void CareerMapUi::MultiplayerStartTutorialDone() {
    // The way to the dashboard can end back on the map, which must then take touches again.
    SkipMultiplayerTutorial();
    HalvServerDataCache::Insatnce->modeProgressionContainer.UpdateMvpOnboardingDataToServer(MvpTutorialStep::Step2);
}

void CareerMapUi::OnClickMultiplayer() {
    // One flag serves this button and the replay button, so a tap on one also shuts out the other
    // while it is set.
    if (std::exchange(buttonClicked, true)) return;
    AccountLoginManager::Instance->OnMultiplayerButtonClick();
    HalvaneUtils::DelayedCallback(kDoubleTapSeconds, {this, [this] { buttonClicked = false; }});
    AllAnalyticsManager::RecordMultiplayerClicked();
}

void CareerMapUi::OnClickReplayTutorial() {
    // Unlike the multiplayer button, this one sets no timer to clear the flag, so the lesson is
    // loaded once however often the player taps.
    if (std::exchange(buttonClicked, true)) return;
    LoadBattingLesson();
    AllAnalyticsManager::RecordReplayTutorialClick();
}

void CareerMapUi::LoadBattingLesson() {
    // Both the first onboarding and a replay come through here, so the top bar is hidden for
    // either.
    TopBarUi::HideForLesson();
    PersistentSceneManager::Instance->LoadSceneAdditive(kOnboardingScene);
}

void CareerMapUi::UpdateRewardSprite() {
    // Called when the map opens and again when the welcome pack is claimed, so the picture changes
    // without a new map.
    rewardImage->sprite = rewardSprite[PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefKeys::IsRewarded) ? 1 : 0];
}

void CareerMapUi::ModifySwipeThreshold(float x) {
    GlobalVariables::SwipeThreshold += x;
    UpdateDebugValues();
}

void CareerMapUi::ModifyDriveRangePullSide(float x) {
    // Kept at 0 or above: a range of 30 changed by -40 becomes 0, and the panel then shows 180.
    GlobalVariables::DriveRangePullSide = std::max(0.0F, GlobalVariables::DriveRangePullSide + x);
    UpdateDebugValues();
}

void CareerMapUi::ModifyDriveRangeCutSide(float x) {
    GlobalVariables::DriveRangeCutSide = std::max(0.0F, GlobalVariables::DriveRangeCutSide + x);
    UpdateDebugValues();
}

void CareerMapUi::SwitchShotJoystick() {
    HalvaneConfig::USE_SINGLE_JOYSTICK = !HalvaneConfig::USE_SINGLE_JOYSTICK;
    UpdateDebugValues();
}

void CareerMapUi::UpdateDebugValues() {
    // The tuning panel may be absent, and its first text stands for all four: either all are set
    // or this one is empty.
    if (!swipeThresholdValue) return;
    swipeThresholdValue->text = fmt::format("{:.2f}", GlobalVariables::SwipeThreshold);
    // The two ranges lie on either side of straight: 30 on the pull side shows as 150, 30 on the
    // cut side as 210.
    driveRangePullSide->text = fmt::format("{}", kStraightDriveDegrees - GlobalVariables::DriveRangePullSide);
    driveRangeCutSide->text = fmt::format("{}", kStraightDriveDegrees + GlobalVariables::DriveRangeCutSide);
    currentJoystick->text = HalvaneConfig::USE_SINGLE_JOYSTICK ? "SingleJoystick" : "3 Btn Joystick";
}

}  // namespace brix
