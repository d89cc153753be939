/*
 * Runs the content update as a chain of coroutines: initialise, refresh the catalogues, measure
 * each label, download those with something missing, then record locations. Each step waits for
 * its operation before the next starts. The measuring step fills the list and total that the
 * download loop and its progress reports use.
 */
#include "game/frame/assets/AdressableAssetLocationsLoader.h"

#include "engine/async/Waits.h"
#include "engine/core/Diagnostics.h"

namespace brix {
namespace {

constexpr float kFullPercentage = 100;

// Captures the operation by reference, so the caller must keep its shared pointer alive across the
// wait. The local variables in the coroutines below do that.
auto Finished(const ContentDelivery::Status& operation) {
    return WaitUntil([&operation] { return operation.isDone; });
}

}  // namespace

// Labels are taken by value because the coroutine goes on reading them after it has suspended.
Routine AdressableAssetLocationsLoader::InitLocations(bool clearCache, std::vector<std::string> labels,
                                                      Progress progress) {
    OnAssetDownloading = std::move(progress);
    const auto initialisation = ContentDelivery::Current().Initialize();
    co_await Finished(*initialisation);
    co_await UpdateCatalogCoro();
    co_await GetTotalNumberOfFilesNeedToDownload(clearCache, labels);
    // The loop walks a member across suspensions, and `GetTotalNumberOfFilesNeedToDownload` clears
    // that member, so two runs must not overlap.
    for (const std::string& label : numberOfLabelneedsToDownload) co_await DownloadLabelAsset(label);
    co_await LoadLocation(labels);
    EngineLog::Info("IsDownloadingCompleted");
    IsDownloadingCompleted = true;
}

Routine AdressableAssetLocationsLoader::UpdateCatalogCoro() {
    const auto check = ContentDelivery::Current().CheckForCatalogUpdates();
    co_await Finished(*check);
    // With a failed check or no updates, the catalogues stay as they are and the chain goes on.
    if (!check->succeeded || check->result.empty()) co_return;
    const auto update = ContentDelivery::Current().UpdateCatalogs(check->result);
    co_await Finished(*update);
}

Routine AdressableAssetLocationsLoader::GetTotalNumberOfFilesNeedToDownload(bool clearCache,
                                                                            std::vector<std::string> labels) {
    totalNeedToDownload = 0;
    numberOfLabelneedsToDownload.clear();
    for (const std::string& label : labels) {
        // The cache is cleared before the size is asked for, so that the size reflects the cleared
        // content.
        if (clearCache) ContentDelivery::Current().ClearCache(label);
        const auto size = ContentDelivery::Current().GetDownloadSize(label);
        co_await Finished(*size);
        // Only labels with bytes to fetch are counted: sizes 0 for "Scene" and 500 for "Prefab"
        // give a total of 1 and the list {"Prefab"}.
        if (!size->succeeded || size->result <= 0) continue;
        numberOfLabelneedsToDownload.push_back(label);
        ++totalNeedToDownload;
        EngineLog::Info(label + " last version");
    }
}

Routine AdressableAssetLocationsLoader::DownloadLabelAsset(std::string label) {
    IsDownloading = true;
    const auto download = ContentDelivery::Current().Download(label);
    while (!download->isDone) {
        // The label in progress is not yet counted as done: halfway through the second of two, the
        // report is 2, 1, the label and 50.
        OnAssetDownloading(totalNeedToDownload, alreadyDownloaded, label, download->percentComplete * kFullPercentage);
        co_await NextFrame();
    }
    // The count rises before this report, which gives a full 100 even if the loop never ran.
    // `succeeded` is not consulted, so a failed download counts as done as well.
    OnAssetDownloading(totalNeedToDownload, ++alreadyDownloaded, label, kFullPercentage);
    EngineLog::Info(label + " UpdateAssets finish");
}

Routine AdressableAssetLocationsLoader::LoadLocation(std::vector<std::string> labels) {
    for (const std::string& label : labels) {
        const auto locations = ContentDelivery::Current().LoadResourceLocations(label);
        co_await Finished(*locations);
        if (!locations->succeeded) continue;
        // `emplace` keeps the first entry, so an asset found under two labels keeps the location
        // from the earlier one.
        for (const ResourceLocation& location : locations->result) accetLocation.emplace(location.primaryKey, location);
    }
}

}  // namespace brix
