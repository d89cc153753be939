/*
 * Sends the ad events and ties an impression notice to the placement that was armed last.
 * Recording an impression only arms a placement; the next EVENT_AD_IMPRESSION_SUCCESS on the bus
 * fills in its network and revenue and sends ad_impression. A later conversion call sends
 * ad_conversion with those same figures. The Impressions object in EngineState keeps them between
 * the calls.
 */
#include "engine/core/EngineState.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/analytics/SendEvent.h"

namespace brix {
namespace {

using namespace analytics;
using Events = AllAnalyticsManager;

/// A placement, and what its last impression said.
struct Placement {
    AdLocationsRewarded location;
    std::string lastAdNetwork = "Not Found";
    std::string lastAdRevenue = "0";

    void SendAs(const char* event) const {
        Send(event, {{"ad_placement", std::string(ToString(location))},
                     SelectedLevel(),
                     {"ad_source", lastAdNetwork},
                     {"revenue", lastAdRevenue}});
    }

    // Resets the figures after sending, so a second conversion without a new impression cannot
    // count the same revenue twice.
    void SendConversion() {
        SendAs("ad_conversion");
        lastAdNetwork = "NotFound";
        lastAdRevenue = "0";
    }
};

/// Reports the next impression under the placement that was armed last, once.
struct Impressions : Object {
    Impressions() { ListenUntilDestroyed(this, EventID::EVENT_AD_IMPRESSION_SUCCESS, &Impressions::Report); }

    void Report(const Payload& payload) {
        // Disarms first, so one arming gives at most one ad_impression; a notice that finds
        // nothing armed is dropped.
        Placement* placement = std::exchange(armed, nullptr);
        if (!placement) return;
        const auto& table = payload.Get<PayloadTable>();
        placement->lastAdNetwork = table.Contains("ad_network") ? table["ad_network"].Get<std::string>() : "Not Found";
        placement->lastAdRevenue = table.Contains("ad_revenue") ? table["ad_revenue"].Get<std::string>() : "0";
        placement->SendAs("ad_impression");
    }

    Placement saveWicket{AdLocationsRewarded::save_wicket};
    Placement outOfEnergy{AdLocationsRewarded::extra_life};
    // Points at one of the two members above or at nothing, so it is valid as long as this object
    // is; arming the other placement replaces it.
    Placement* armed = nullptr;
};

Impressions& Ads() {
    return EngineState<Impressions>();
}

}  // namespace

void Events::RecordSavewicketImpression() {
    Ads().armed = &Ads().saveWicket;
}
void Events::RecordOutOfEnergyImpression() {
    Ads().armed = &Ads().outOfEnergy;
}
void Events::RecordSaveWicketConversion() {
    Ads().saveWicket.SendConversion();
}
void Events::RecordOutOfEnergyConversion() {
    Ads().outOfEnergy.SendConversion();
}

void Events::RecordNoAdsAvailable(AdLocationsRewarded placement) {
    Send("no_ads_available", {{"ad_placement", std::string(ToString(placement))}});
}

}  // namespace brix
