/*
 * Finds a jersey by id in its season's collection and sets its texture on the renderer's shared
 * material, so everything that uses that material changes with it.
 */
#include "game/meta/jerseys/JerseyOutfit.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/meta/jerseys/JerseyCollectionManager.h"

namespace brix {

void JerseyOutfit::Wear(JerseyData* data) const {
    if (!skinnedMeshRenderer || !data) return;
    data->GetTexture(Unowned([renderer = skinnedMeshRenderer](const Texture& texture) {
        // Checked again because the texture may arrive after the renderer is gone.
        if (renderer) renderer->SharedMaterial().texture = texture;
    }));
}

void JerseyOutfit::Wear(int jerseyId) const {
    JerseyCollectionManager::GetJerseyCollectionBySeason(
        jerseyId, Unowned([outfit = *this, jerseyId](JerseyCollection& collection) {
            outfit.Wear(collection.GetJerseyDataById(jerseyId));
        }));
}

}  // namespace brix
