#pragma once

#include "engine/core/Ref.h"

namespace brix {

struct JerseyData;
class SkinnedMeshRenderer;

/// The part of a figure that a jersey goes on.
struct JerseyOutfit {
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;

    /// Takes effect when the texture is there. Without a renderer or a jersey, nothing happens.
    void Wear(JerseyData* data) const;
    /// The same, looking the jersey up in the collection of its season.
    void Wear(int jerseyId) const;
};

}  // namespace brix
