#pragma once

#include <array>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

class CanvasGroup;
class Image;
class LevelIconUi;
class PagedView;
class Slider;
class Text;

/// The home screen: the map of all career levels. It is made anew after each match, works out which level comes next,
/// and leads the player there, or to whichever tutorial is due.
class CareerMapUi : public Component {
public:
    static inline Ref<CareerMapUi> Instance;

    /// A level's icon was tapped at that place on the map.
    void OnClickButton(int levelIndex, float x, float y);
    void AutoOpenMatchDetails(int levelIndex);
    void OnClickMultiplayer();
    void OnClickReplayTutorial();
    void MultiplayerStartTutorialDone();
    void SkipMultiplayerTutorial();
    void FadeAwayScreenCover();
    void UpdateRewardSprite();

    // The tuning panel of a development build.
    void ModifySwipeThreshold(float x);
    void ModifyDriveRangePullSide(float x);
    void ModifyDriveRangeCutSide(float x);
    void SwitchShotJoystick();
    void UpdateDebugValues();

    std::vector<Ref<LevelIconUi>> levelIconUi;  ///< By level index.
    Ref<PagedView> scrollSnap;
    Ref<CanvasGroup> screenCoverCg;
    Ref<Image> rewardImage;
    std::array<Sprite, 2> rewardSprite;  ///< The welcome pack, closed and open.
    Ref<GameObject> multiplayerButton;
    Ref<GameObject> multiplayerButtonLockedState;

    Ref<GameObject> multiplayerCoachPopup;
    Ref<Slider> multiplayerCoachSlider;
    Ref<GameObject> bowlingCoachPopup;
    Ref<Slider> bowlingCoachSlider;
    Ref<GameObject> bowlingTutorialLevel;
    Ref<GameObject> maskImage;  ///< The hole in the bowling coach's dimming.

    Ref<Text> swipeThresholdValue;
    Ref<Text> driveRangePullSide;
    Ref<Text> driveRangeCutSide;
    Ref<Text> currentJoystick;

    /// How far a coach's slider fills.
    static constexpr float kCoachSliderEnd = 0.7F;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StartRoutine(Open()); }
    void OnDestroy() override;

    Routine Open();
    void LoadBattingLesson();
    static void SetHighestUnlockedLevelIndex();
    void CheckMultiplayerLockState();
    void UpdateLevelIcons();
    void Reveal();
    void LeadToNextStep();
    Routine OpenMatchDetailsWithDelay();
    static void OpenMatchDetails();
    void CheckMvpOnboarding();
    void ShowBowlingCoach();
    static void ShowCoach(GameObject& popup, Slider& slider, float fillSeconds);

    bool shouldMatchDetailPopupAutoOpen = false;
    bool buttonClicked = false;
};

}  // namespace brix
