#pragma once

#include <string>

namespace brix::AppShareManager {

/// Hands a text to the player for passing on. A desktop has no share sheet, so it goes to the clipboard.
void OnShareCall(const std::string& subjectString, const std::string& bodyString);

}  // namespace brix::AppShareManager
