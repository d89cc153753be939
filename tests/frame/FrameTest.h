/*
 * Gives tests a running engine with logging off, helpers to make components and raise events, and
 * a record of the events raised. An observer on the bus fills that record, and TimesRaised counts
 * over the whole test because it is never cleared.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Diagnostics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/frame/events/HalvEventHandler.h"
#include "support/EngineTest.h"

namespace brix {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A running engine with the game's log off, as it is after start-up, that counts the events raised.
class FrameTest : public EngineTest {
protected:
    FrameTest() {
        EngineLog::SetEnabled(false);
        HalvEventHandler::Observers().Add(Unowned([this](EventID id, const Payload&) { raised.push_back(id); }));
    }
    // Members are destroyed after this body, so the engine goes while raised still exists. An
    // event raised during shutdown would otherwise write to a dead vector.
    ~FrameTest() override { engine.reset(); }

    template <class T>
    static T& Make(const std::string& name = "Object") {
        return GameObject::Create(name).Add<T>();
    }
    static void Raise(EventID id, const Payload& payload = {}) { HalvEventHandler::TriggerEvent(id, payload); }
    int TimesRaised(EventID id) const { return static_cast<int>(std::count(raised.begin(), raised.end(), id)); }

private:
    std::vector<EventID> raised;
};

}  // namespace brix
