/*
 * Looks a jersey up by its id with a linear search, and logs an error before falling back when
 * none matches.
 */
#include "game/meta/jerseys/JerseyCollection.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/frame/util/HalvaneUtils.h"

namespace brix {

JerseyData* JerseyCollection::GetJerseyDataById(int id) {
    const auto found = std::ranges::find(jerseyDataCollection, id, &JerseyData::Id);
    // Points into the vector, so it holds only until the collection is resized.
    if (found != jerseyDataCollection.end()) return &*found;
    HalvaneUtils::LogError(fmt::format("Jersey Data at id {} is null sending default", id));
    return jerseyDataCollection.empty() ? nullptr : &jerseyDataCollection.front();
}

}  // namespace brix
