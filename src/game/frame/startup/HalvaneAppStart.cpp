/*
 * Starts content delivery and puts the project settings into force, each in its own coroutine.
 */
#include "game/frame/startup/HalvaneAppStart.h"

#include "engine/async/Waits.h"
#include "game/frame/assets/ContentDelivery.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"

namespace brix {

Task HalvaneAppStart::PreloadAddresableAssetInit() {
    const auto initialisation = ContentDelivery::Current().Initialize();
    co_await WaitUntil([&] { return initialisation->isDone; });
    // A finished initialisation may still have failed, so the flag takes its result and not just
    // its end.
    GlobalVariables::isAdressableInitlized = initialisation->succeeded;
}

Routine HalvaneAppStart::Initialize() {
    co_await EndOfFrame();
    // Settings already in force are kept when this component starts again.
    if (ProjectSetting::IsProjectSettingInitialized()) co_return;
    ProjectSetting::InitializeProjectSetting(networkAssetManager);
    HalvaneUtils::Log("HalvaneAppStart,Initialize");
}

}  // namespace brix
