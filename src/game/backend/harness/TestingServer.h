#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brix {

/// A development tool that sends backend requests with fixed values and writes what comes back to the engine's log. The
/// key T asks for a match; the debug panel runs any request by its name.
class TestingServer : public Component {
public:
    static std::vector<std::string_view> OperationNames();
    /// False when there is no operation of that name.
    static bool Run(std::string_view operation);

private:
    void OnUpdate() override;
};

}  // namespace brix
