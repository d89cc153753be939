#pragma once

/// The once-a-frame work of the modules that have no class of their own. Only Engine::Step calls these.
namespace brix::phases {

void TakeInput();
void CompleteSceneOperations();
void CompleteAssetRequests();
void AdvanceTweens();
void SavePreferences();

}  // namespace brix::phases
