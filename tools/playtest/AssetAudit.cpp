/*
 * Walks the object trees of the scenes and reports sprites, sound clips and textures whose file
 * does not exist. The names already looked at are kept between runs, so repeating the audit as
 * scenes change costs little and does not repeat a report.
 */
#include "playtest/AssetAudit.h"

#include "engine/assets/Assets.h"
#include "engine/core/Diagnostics.h"
#include "engine/device/Audio.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"

namespace brix {

template <class Asset>
void AssetAudit::Check(const Asset& asset) {
    // The name is inserted before the file is looked for, so later uses stop here whether it was
    // found or not.
    if (asset && checked.insert(asset.File()).second && !Assets::Exists(asset.File())) {
        Diagnostics::Report("missing asset: " + asset.File());
    }
}

void AssetAudit::Run() {
    for (const GameObject* root : Scenes::AllRoots()) {
        for (const Component* component : root->ComponentsOfTree()) {
            if (const auto* image = dynamic_cast<const Image*>(component)) {
                Check(image->sprite);
            } else if (const auto* source = dynamic_cast<const AudioSource*>(component)) {
                Check(source->clip);
            } else if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component)) {
                for (const MaterialPtr& material : renderer->materials) {
                    if (material) Check(material->texture);
                }
            }
        }
    }
}

}  // namespace brix
