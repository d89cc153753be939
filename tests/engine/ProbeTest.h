#pragma once

#include <gmock/gmock.h>

#include "Probe.h"
#include "support/EngineTest.h"

namespace brix {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ProbeTest : public EngineTest {
protected:
    // The probes write their last hooks while the engine ends, so it must go before the log.
    ~ProbeTest() override { engine.reset(); }

    Probe& AddProbe(std::string name, GameObject* parent = nullptr) {
        return GameObject::Create(std::move(name), parent).Add<Probe>(log);
    }
    Log TakeLog() { return std::exchange(log, {}); }

    Log log;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Distance(arg, expected) <= tolerance;
}

inline auto IsAt(float x, float y, float z, float tolerance = 1e-3F) {
    return IsNear(Vector3{x, y, z}, tolerance);
}

}  // namespace brix
