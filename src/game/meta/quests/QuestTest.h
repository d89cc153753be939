#pragma once

#include "engine/scene/Component.h"
#include "game/meta/quests/QuestData.h"

namespace brix {

/// Holds the quest definitions. It must exist before the backend sends the player's information.
class QuestTest final : public Component {
public:
    static inline Ref<QuestTest> Instance;

    QuestListSet questListSet;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace brix
