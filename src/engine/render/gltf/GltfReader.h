#pragma once

#include <string_view>

#include "engine/render/Model.h"

namespace brix {

/// Converts the bytes of a binary glTF file. Throws when they are faulty.
Model ReadGltf(std::string_view bytes);

}  // namespace brix
