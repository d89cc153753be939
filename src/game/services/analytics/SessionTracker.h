#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace brix {

/// Counts the starts of the application, and gives each period in the foreground a session id.
class SessionTracker : public Component {
public:
    static inline Ref<SessionTracker> instance;
    static inline int SessionNumber = 0;
    static inline std::string SessionId;
    static inline std::int64_t SessionStartTime = 0;

    /// Makes an id unless there is one.
    static void UpdateSessionId();

private:
    void OnCreate() override;
    void Callback_Game_Minimised();
    void Callback_Game_Maximised();

    bool isInBackground = false;
};

}  // namespace brix
