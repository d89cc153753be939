#pragma once

/// The once-a-frame work of the modules that have no class of their own. Only Engine::Step calls these.
namespace brix::phases {

void TakeInput();
void CompleteSceneOperations();
void CompleteAssetRequests();
void AdvanceTweens();
/// A frame's saves become one write at its end: each costs two waits for the disk.
void HoldPreferenceSaves();
void SavePreferences();

}  // namespace brix::phases
