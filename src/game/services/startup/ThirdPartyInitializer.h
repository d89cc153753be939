#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Starts the outside kits one after another, then announces EVENT_ON_THIRD_PARTY_INITIALIZE_COMPLETE when the
/// analytics kit has come up or failed. The start-up waits for it, so a kit that never answers is given up in time.
class ThirdPartyInitializer : public Component {
public:
    bool isFirebaseReady = false;

    /// Reads the joystick switch from the remote configuration. A newly fetched value counts from the next fetch.
    void InitRemoteConfig();

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    Routine StartKits();
    Routine StartSession();
    void StartFirebase();
    void OnDefaultsSet(bool succeeded);

    bool hasFirebaseAnswered = false;
};

}  // namespace brix
