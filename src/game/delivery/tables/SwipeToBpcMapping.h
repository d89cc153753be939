#pragma once

#include <string>
#include <unordered_map>

namespace brix {

/// Maps a delivery key to its bounce-point key: type, release point, then column and row in two digits each.
class SwipeToBpcMapping {
public:
    SwipeToBpcMapping() = delete;

    static constexpr char kFallbackKey[] = "0_0_0404";

    static const std::unordered_map<std::string, std::string> swipeToBpcDictionary;

    /// An unknown key is logged and gives `kFallbackKey`.
    static std::string GetBpcKeyForDelivery(const std::string& swipeKeyForDelivery);
};

}  // namespace brix
