#include "game/meta/dashboard/ButtonHolderUi.h"

#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/android/AppShareManager.h"

namespace brix {

void ButtonHolderUi::OnReferAfriendClicked() {
    AppShareManager::OnShareCall("Brix Pro 2",
                                 HalvServerDataCache::Insatnce->GetReferralSystemDataContainer().GetShareMessage());
    AllAnalyticsManager::RecordReferFriendClicked();
}

void ButtonHolderUi::OnFieldingClicked() {
    ScreenManager::Instance->ChangeScreen(Screen::FieldConfigurationUI, ScreenType::Additive, false);
    AllAnalyticsManager::RecordFieldSetup("open");
}

}  // namespace brix
