/*
 * Closes the field editor's screen with an animation, and keeps or drops a stored copy of the
 * edited field as the game loses or regains focus. Closing runs once: the field shrinks, turns and
 * moves away, and the screen is closed and its use reported when that ends.
 */
#include "game/meta/fieldsetup/FieldConfigurationUI.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr float kCloseSeconds = 0.3F;
constexpr Vector3 kClosedRotation{0, 0, -45};

void FinishClosing(const GameObject& screen) {
    ScreenManager::Instance->CloseScreenOf(screen);
    // In this order: the second resets the count of moves that the first reports.
    AllAnalyticsManager::RecordFieldSetupUseage();
    AllAnalyticsManager::RecordFieldSetup("close");
}

}  // namespace

void FieldConfigurationUI::CloseSettings() {
    // isClosing is not set back here, so a repeated call neither restarts the tweens nor reports
    // the use twice.
    if (std::exchange(isClosing, true)) return;
    // The field has been saved by now, so no card may move any more.
    fieldObject->Add<CanvasGroup>().blocksRaycasts = false;
    Tweens::Scale(*fieldObject, 0, kCloseSeconds);
    Tweens::LocalRotate(*fieldObject, kClosedRotation, kCloseSeconds);
    // All three tweens last equally long, so the end of this one stands for the end of the whole
    // animation.
    Tweens::LocalMove(*fieldObject, endPosition, kCloseSeconds).OnComplete({this, [this] {
                                                                                FinishClosing(*gameObject);
                                                                            }});
}

void FieldConfigurationUI::OnApplicationFocus(bool focused) {
    const HalvServerDataCache& cache = *HalvServerDataCache::Insatnce;
    const TeamConfigurationDataContainer& teams = cache.teamConfigurationDataContainer;
    const std::string key = TeamConfigurationDataContainer::UnsavedEditKey(cache.rid);
    // Only losing focus with a modified field stores it. Losing focus unmodified, or regaining it,
    // deletes the entry, so that no outdated copy stays behind.
    if (!focused && teams.teamConfigModified) {
        PlayerPrefWrapper::SetSecurePlayerPrefsStrings(key, teams.teamConfiguration.ToJson());
    } else {
        PlayerPrefWrapper::DeletePlayerPrefsKey(key);
    }
}

}  // namespace brix
