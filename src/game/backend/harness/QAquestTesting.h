#pragma once

#include "engine/scene/Component.h"

namespace brix {

class InputField;

/// A development screen that puts the player on a chosen quest set and day.
class QAquestTesting : public Component {
public:
    Ref<InputField> setID;  ///< 1 to 5.
    Ref<InputField> dayID;  ///< 1 to 7.

    /// Sends the choice if it is in range, and closes the screen.
    void Enter();
    /// Both count from 0.
    static void RequestUpdateQuestForQA(int setId, int dayId);
};

}  // namespace brix
