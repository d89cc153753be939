#pragma once

#include <string>

/// Starts the deep-link session, and reports the link that led to the installation.
namespace brix::BranchManager {

void Init();
void CallbackWithBranchUniversalObject(const std::string& metadataJson, const std::string& error);
/// Drops the characters that the analytics services refuse in names.
std::string RemoveSpecialCharacter(std::string json);
void Identity(const std::string& id);
void SendCustomEvent(const std::string& branchEvent);

}  // namespace brix::BranchManager
