#pragma once

#include <optional>
#include <string>

#include "engine/kits/AnalyticsKits.h"
#include "engine/scene/Component.h"

namespace brix {

class ThirdPartyInitializer;

/// The sink through which every analytics event reaches the two services, and the keeper of the player's people
/// properties. It shares its object with the ThirdPartyInitializer.
class AnalyticsManager : public Component {
public:
    static inline Ref<AnalyticsManager> instance;

    /// Counts the events of one period in the foreground.
    int counter = 1;
    std::optional<AnalyticsParameters> branchPropertiesDict;
    bool isGameOpenThroughBranchLink = false;

    /// Puts the common parameters around the event's own.
    void RecordAnalyticsWithUserProperties(const std::string& name, const AnalyticsParameters& parameters = {});
    /// Pushes the people properties again; nothing before the first push.
    void UpdateUserProperties();
    void HandleOnReceivePlayerInformation();
    /// Reports the joystick cohort, on an installation's first two calls.
    void RecordABEvent();

    /// Unix seconds as text, stored by the first push.
    static std::string InstallTime();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine WaitAndSetUserProperties();
    void SetUserProperties();
    void RecordAnalyticsEvent(const std::string& name, const AnalyticsParameters& list,
                              const AnalyticsParameters& properties);
    AnalyticsParameters LinkProperties() const;

    Ref<ThirdPartyInitializer> thirdPartyInitializer;
    std::string advertiserId;
    int daysSinceInstall = 0;
    bool userPropertiesReadyToSet = false;
    bool adIdSupported = false;
    bool adIdRecivied = false;
    bool playerInfoReceiviedFromSever = false;
};

}  // namespace brix
