#pragma once

#include <string>

#include "engine/core/Action.h"

namespace brix {

/// Switches that a service can change. Fetched values take force only once activated. Each step answers whether it
/// succeeded.
class RemoteConfigKit {
public:
    virtual ~RemoteConfigKit() = default;

    virtual void SetDefault(const std::string& key, bool value, Action<bool> done) = 0;
    virtual void Fetch(Action<bool> done) = 0;
    virtual void Activate() = 0;
    virtual bool GetBool(const std::string& key) const = 0;
};

}  // namespace brix
