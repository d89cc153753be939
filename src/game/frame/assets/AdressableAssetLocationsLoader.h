#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/frame/assets/ContentDelivery.h"

namespace brix {

/// Brings the content catalogues up to date, downloads what is missing and records where each labelled asset is. A step
/// that fails counts as having found nothing. The game ships with all its content, so normal play does not run it.
class AdressableAssetLocationsLoader : public Component {
public:
    /// Labels in total, labels done, the label being downloaded and its percentage from 0 to 100.
    using Progress = Action<int, int, const std::string&, float>;

    Routine InitLocations(bool clearCache, std::vector<std::string> labels, Progress progress);

    bool IsDownloading = false;
    bool IsDownloadingCompleted = false;

protected:
    std::map<std::string, ResourceLocation> accetLocation;

private:
    Routine UpdateCatalogCoro();
    Routine GetTotalNumberOfFilesNeedToDownload(bool clearCache, std::vector<std::string> labels);
    Routine DownloadLabelAsset(std::string label);
    Routine LoadLocation(std::vector<std::string> labels);

    Progress OnAssetDownloading;
    int totalNeedToDownload = 0;
    int alreadyDownloaded = 0;
    std::vector<std::string> numberOfLabelneedsToDownload;
};

}  // namespace brix
