/*
 * Passes calls on to the deep-link kit and turns its answer into an attribution record. Init gives
 * the kit a callback, which strips some characters, parses the metadata and, in session number 1,
 * sends it to analytics as pairs of key and value.
 */
#include "game/services/startup/BranchManager.h"

#include <nlohmann/json.hpp>

#include "engine/kits/AnalyticsKits.h"
#include "engine/kits/AttributionKits.h"
#include "game/services/WithKit.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/analytics/SessionTracker.h"

namespace brix::BranchManager {

void Init() {
    WithKit<DeepLinkKit>([](DeepLinkKit& kit) { kit.StartSession(&CallbackWithBranchUniversalObject); });
}

void CallbackWithBranchUniversalObject(const std::string& metadataJson, const std::string& error) {
    if (!error.empty()) return HalvaneUtils::Log("BRANCH MANAGER INITIALIZATION ERROR : " + error);
    const auto metadata = nlohmann::ordered_json::parse(RemoveSpecialCharacter(metadataJson), nullptr, false);
    // The parse does not throw: malformed text yields a discarded value, which is not an object
    // and so ends here, as an empty object does.
    if (!metadata.is_object() || metadata.empty() || SessionTracker::SessionNumber != 1) return;

    AnalyticsParameters properties;
    for (const auto& [key, value] : metadata.items()) {
        // Strings are taken bare, because dump would keep their quotes; other values go as their
        // JSON text, such as true as "true".
        properties.push_back({key, value.is_string() ? value.get<std::string>() : value.dump()});
    }
    AllAnalyticsManager::RecordBranchAttribution(properties);
}

std::string RemoveSpecialCharacter(std::string json) {
    // Values lose these characters as well as keys: "a=1&b=2" becomes "a=1b=2". The quotes,
    // braces, colons and commas that hold the JSON together are not in the set, so its structure
    // survives.
    std::erase_if(json, [](char c) { return std::string_view("$@&'+<>#~").find(c) != std::string_view::npos; });
    return json;
}

void Identity(const std::string& id) {
    WithKit<DeepLinkKit>([&id](DeepLinkKit& kit) {
        kit.SetIdentity(id, [](const std::string& parameters, const std::string& error) {
            HalvaneUtils::Log(error.empty() ? "Branch.setIdentity install params: " + parameters
                                            : "Branch.setIdentity failed: " + error);
        });
    });
}

void SendCustomEvent(const std::string& branchEvent) {
    WithKit<DeepLinkKit>([&branchEvent](DeepLinkKit& kit) { kit.SendEvent(branchEvent); });
}

}  // namespace brix::BranchManager
