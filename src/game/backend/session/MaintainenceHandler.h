#pragma once

#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Signal.h"
#include "game/backend/session/MaintienceStatusServerInfo.h"

namespace brix {

/// The check that opens every start-up pass (is the backend in maintenance, is this version too old?), and the country
/// lookup that runs beside it.
class MaintainenceHandler {
public:
    /// The plain preference that holds the country once it has been looked up.
    static constexpr char kCountryKey[] = "My_Country";

    /// The next authentication must send the country.
    static inline bool shouldUpdateMYcountry = false;
    static inline Signal<> GetMyCountryEvent;

    /// Begins a new pass on an open connection.
    static void Init();

    /// Whether the verdict stops the player; if so, raises the maintenance or the force-update event.
    static bool AnnounceIfDue(const MaintienceStatusServerInfo& info);
    /// The same for the encoded maintenance record that comes with every reply.
    static void AnnounceVerdictOf(const std::string& message);

private:
    static bool IsMaintainenceOrupdateAvailabel(const MaintienceStatusServerInfo& info);
    static void RequestMaintainenceInformation();
    static void GetMyCountry();
    static Task GetMyCountryFromInfoServer();
};

}  // namespace brix
