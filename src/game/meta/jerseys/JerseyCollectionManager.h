#pragma once

#include "game/meta/jerseys/JerseyCollection.h"

namespace brix {

/// Loads the two jersey collections and keeps them for the whole run. A callback runs at once when its collection is
/// there, and never when the load fails.
class JerseyCollectionManager {
public:
    using Callback = Action<JerseyCollection&>;

    static constexpr char JERSEY_COLLECTION_NAME[] = "JerseyCollection";
    static constexpr char JERSEY_COLLECTION_OLD_SEASON_NAME[] = "JerseyCollectionOldSeason";

    JerseyCollectionManager() = delete;

    static void GetJerseyCollection(const Callback& callback) { Get(JERSEY_COLLECTION_NAME, callback); }
    static void GetJerseyCollectionOldSeason(const Callback& callback) {
        Get(JERSEY_COLLECTION_OLD_SEASON_NAME, callback);
    }
    /// The collection that holds a jersey.
    static void GetJerseyCollectionBySeason(int jerseyId, const Callback& callback);

private:
    static void Get(const std::string& key, const Callback& callback);
};

}  // namespace brix
