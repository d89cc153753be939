/*
 * Turns each progress report into a slider position and two texts, with parameters that match
 * `AdressableAssetLocationsLoader::Progress`.
 */
#pragma once

#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace brix {

/// Shows the progress that `AdressableAssetLocationsLoader` reports.
class AssetDownloader : public Component {
public:
    void UpdateLoadingbar(int total, int done, const std::string& label, float percent) {
        // The slider takes a fraction, so 50 percent becomes 0.5.
        downloadSlider->SetValue(percent / 100);
        downloadedInfo->text = std::to_string(done) + '/' + std::to_string(total);
        labelInfo->text = label + " downloading...";
    }

    // All three must be set before the first report, which uses them without a test.
    Ref<Text> downloadedInfo;
    Ref<Slider> downloadSlider;
    Ref<Text> labelInfo;
};

}  // namespace brix
