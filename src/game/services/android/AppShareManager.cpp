/*
 * Joins subject and body with a line break, or takes the body alone if the subject is empty, then
 * confirms the copy.
 */
#include "game/services/android/AppShareManager.h"

#include "engine/device/Device.h"
#include "game/services/android/ToastManager.h"

namespace brix::AppShareManager {

void OnShareCall(const std::string& subjectString, const std::string& bodyString) {
    Device::Current().CopyToClipboard(subjectString.empty() ? bodyString : subjectString + "\n" + bodyString);
    ToastManager::ShowToastToUser("Copied to the clipboard");
}

}  // namespace brix::AppShareManager
