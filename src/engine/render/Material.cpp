/*
 * Creates ready-made materials, each call returning a new one that is shared only once its pointer
 * is passed on.
 */
#include "engine/render/Material.h"

namespace brix {

MaterialPtr Material::Lit(Color color) {
    return std::make_shared<Material>(Material{.color = color});
}

MaterialPtr Material::Overlay(Color color, Texture texture) {
    // Fields not named here keep the defaults from the declaration.
    return std::make_shared<Material>(Material{.color = color,
                                               .texture = std::move(texture),
                                               .blend = Blend::Transparent,
                                               .unlit = true,
                                               .doubleSided = true});
}

}  // namespace brix
