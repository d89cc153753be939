#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brix {

struct VideoClip {
    std::string key;
};

/// Loops a clip in its object's rectangle, from the start, for as long as that object is shown.
class VideoPlayer : public Component {
public:
    VideoClip clip;

    /// Drops the picture, so that nothing of one clip is seen before the next.
    virtual void ReleasePicture() = 0;
};

}  // namespace brix
