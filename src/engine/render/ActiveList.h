#pragma once

#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/Ref.h"

namespace brix {

/// The enabled components of one kind, in the order in which they were enabled.
template <class T>
class ActiveList {
public:
    static const std::vector<Ref<T>>& All() { return EngineState<ActiveList>().members; }
    static void Add(T& member) { EngineState<ActiveList>().members.emplace_back(member); }
    static void Remove(T& member) { std::erase(EngineState<ActiveList>().members, Ref<T>(member)); }

private:
    std::vector<Ref<T>> members;
};

}  // namespace brix
