/*
 * Reports the game as active to the social kit, at once if the kit is already up, otherwise from
 * its initialization callback.
 */
#include "game/services/startup/HalvFacebook.h"

#include "engine/kits/AttributionKits.h"
#include "game/services/WithKit.h"

namespace brix::HalvFacebook {
namespace {

void Activate() {
    WithKit<SocialKit>([](SocialKit& kit) {
        // Checked here because the callback is handed no result, so it has to ask whether the
        // start worked.
        if (!kit.IsInitialized()) return HalvaneUtils::Log("Failed to Initialize the Facebook SDK");
        kit.ActivateApp();
    });
}

}  // namespace

void Initialize() {
    WithKit<SocialKit>([](SocialKit& kit) { kit.IsInitialized() ? Activate() : kit.Initialize(&Activate); });
}

}  // namespace brix::HalvFacebook
