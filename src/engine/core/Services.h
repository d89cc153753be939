#pragma once

#include <memory>

#include "engine/core/EngineState.h"
#include "engine/core/Ref.h"

/// Where the platform hands its implementations of the engine's interfaces (sound, network, outside kits) to the game.
namespace brix::Services {

template <class Interface>
struct Slot {
    std::shared_ptr<Interface> service;
};

template <class Interface>
void Provide(std::shared_ptr<Interface> service) {
    EngineState<Slot<Interface>>().service = std::move(service);
}

/// Null when nobody has provided one.
template <class Interface>
Interface* Find() {
    return EngineState<Slot<Interface>>().service.get();
}

/// Throws when nobody has provided one.
template <class Interface>
Interface& Get() {
    Interface* service = Find<Interface>();
    if (!service) ThrowAbsentReference(__PRETTY_FUNCTION__);
    return *service;
}

}  // namespace brix::Services
