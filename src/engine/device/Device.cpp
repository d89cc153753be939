/*
 * Falls back on a plain Device in the engine state when none is provided.
 */
#include "engine/device/Device.h"

#include "engine/core/Services.h"

namespace brix {

Device& Device::Current() {
    Device* provided = Services::Find<Device>();
    return provided ? *provided : EngineState<Device>();
}

}  // namespace brix
