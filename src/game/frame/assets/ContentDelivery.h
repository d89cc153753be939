#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brix {

/// Where a catalogue says that an asset is.
struct ResourceLocation {
    std::string primaryKey;
    std::string assetKey;  ///< The key under which the engine knows the asset or scene.
};

/// The catalogues of labelled content, and the downloads behind them. This base serves what is installed with the game,
/// so it never has an update or a download; a remote source can be provided through Services instead.
class ContentDelivery {
public:
    struct Status {
        bool isDone = true;
        bool succeeded = true;
        float percentComplete = 1;  ///< From 0 to 1.
    };
    template <class Result>
    struct Answer : Status {
        Result result{};
    };
    using Job = std::shared_ptr<const Status>;
    template <class Result>
    using Query = std::shared_ptr<const Answer<Result>>;

    static ContentDelivery& Current();
    virtual ~ContentDelivery() = default;

    virtual Job Initialize();
    virtual Query<std::vector<std::string>> CheckForCatalogUpdates();
    virtual Job UpdateCatalogs(const std::vector<std::string>& catalogs);
    virtual void ClearCache(const std::string& /*label*/) {}
    /// In bytes.
    virtual Query<std::int64_t> GetDownloadSize(const std::string& label);
    virtual Job Download(const std::string& label);
    virtual Query<std::vector<ResourceLocation>> LoadResourceLocations(const std::string& label);
};

}  // namespace brix
