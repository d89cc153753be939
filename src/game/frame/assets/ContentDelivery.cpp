/*
 * Chooses the content service and supplies plain default answers for it. Most operations ignore
 * their arguments and return a default-made status or answer, so they start no work. Only the
 * location query fills in a result, taken from the engine's own asset labels.
 */
#include "game/frame/assets/ContentDelivery.h"

#include "engine/assets/Assets.h"
#include "engine/core/Services.h"

namespace brix {

// A registered service takes precedence; otherwise the engine-held instance is used.
ContentDelivery& ContentDelivery::Current() {
    ContentDelivery* provided = Services::Find<ContentDelivery>();
    return provided ? *provided : EngineState<ContentDelivery>();
}

ContentDelivery::Job ContentDelivery::Initialize() {
    return std::make_shared<Status>();
}

ContentDelivery::Query<std::vector<std::string>> ContentDelivery::CheckForCatalogUpdates() {
    return std::make_shared<Answer<std::vector<std::string>>>();
}

ContentDelivery::Job ContentDelivery::UpdateCatalogs(const std::vector<std::string>&) {
    return std::make_shared<Status>();
}

ContentDelivery::Query<std::int64_t> ContentDelivery::GetDownloadSize(const std::string&) {
    return std::make_shared<Answer<std::int64_t>>();
}

ContentDelivery::Job ContentDelivery::Download(const std::string&) {
    return std::make_shared<Status>();
}

ContentDelivery::Query<std::vector<ResourceLocation>> ContentDelivery::LoadResourceLocations(const std::string& label) {
    const auto answer = std::make_shared<Answer<std::vector<ResourceLocation>>>();
    // The key serves as both name and asset key, so looking up a location by name leads back to
    // the same key.
    for (const std::string& key : Assets::KeysWithLabel(label)) answer->result.push_back({key, key});
    return answer;
}

}  // namespace brix
