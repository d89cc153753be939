/*
 * Dresses a career map marker from a level's index and star count, and passes its clicks on.
 * UpdateLevelIcon compares the index with the global highest unlocked one to choose the look, and
 * stores the index and callback that Clicked uses, so it has to run before the first click.
 */
#include "game/meta/career/LevelIconUi.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr float kGlowScale = 0.65F;
constexpr float kGlowSwell = 0.2F;
constexpr float kGlowSeconds = 2;

}  // namespace

void LevelIconUi::UpdateLevelIcon(int index, int starCount, OnClick onClick) {
    levelIndex = index;
    onClickDelegate = std::move(onClick);

    const bool isLocked = index > GlobalVariables::HighestUnlockedLevelIndex;
    const bool isNext = index == GlobalVariables::HighestUnlockedLevelIndex;
    levelNumber->text = std::to_string(index + 1);
    levelNumber->gameObject->SetActive(!isLocked);
    centralIcon->sprite = isLocked ? lockedIcon : isNext ? activeIcon : unlockedIcon;
    inActiveGlow->SetActive(isLocked);
    activeGlow->SetActive(isNext);
    if (isNext) {
        activeGlow->SetLocalScale(Vector3::One() * kGlowScale);
        Tweens::PunchScale(*activeGlow, Vector3::One() * kGlowSwell, kGlowSeconds, 0).SetLoops(Tween::kForever);
    }
    // Only the last level can be both won and next.
    const bool isCareerComplete = isNext && starCount > 0;
    playerPin->SetActive(isNext && !isCareerComplete);
    // A locked level shows no stars whatever count came in, and a finished career lights the last
    // level's whole row even if it was won with one.
    ShowStars(isLocked ? 0 : isCareerComplete ? static_cast<int>(stars.size()) : starCount);
}

void LevelIconUi::ShowStars(int starCount) {
    // With no stars the row is hidden. With 2 of 3, the first two get the won sprite and the third
    // the other.
    for (int star = 0; star < std::ssize(stars); ++star) {
        stars[star]->gameObject->SetActive(starCount > 0);
        stars[star]->sprite = starsSprite[star < starCount ? 0 : 1];
    }
}

void LevelIconUi::Clicked() {
    const Vector2 place = RectTransform::Of(*gameObject).AnchoredPosition();
    onClickDelegate(levelIndex, place.x, place.y);
    AllAnalyticsManager::RecordLevelClick(levelIndex + 1);
}

}  // namespace brix
