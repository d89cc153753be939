#pragma once

#include <set>
#include <string>

namespace brix {

/// Finds the pictures, textures and sounds that the scenes name but that have no file. Without it a run that draws and
/// plays nothing would never notice them.
class AssetAudit {
public:
    /// Looks at hidden objects too, and reports each missing file once, as an engine error.
    void Run();

private:
    template <class Asset>
    void Check(const Asset& asset);

    std::set<std::string> checked;
};

}  // namespace brix
