#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace brix {

/// The positions through which each clip of the drag-to-bowl ball passes, so that its bounce can be found without
/// playing it. It is stored as two parallel lists and read through the map.
struct AnimationDeliveryCurveData {
    struct NestedVector3ListWrapper {
        std::vector<Vector3> vectorList;
    };

    /// Neither conversion does anything unless this is above 0.
    int keyFrameCollectionCont = 0;
    /// By clip name, in the space of the object that the clips are played under.
    std::map<std::string, std::vector<Vector3>> keyFrameCollection;
    std::vector<std::string> keys;
    std::vector<NestedVector3ListWrapper> values;

    /// Rewrites the lists from the map.
    void OnBeforeStore();
    /// Adds the pairs of the lists to the map. A name that is there already throws, and the pairs before it stay.
    void OnAfterLoad();
};

}  // namespace brix
