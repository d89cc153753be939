#pragma once

#include <string>

#include "engine/render/Material.h"

namespace brix::platform {

/// Reads a PNG or SVG file. Throws PlatformError, naming the file.
Bitmap ReadPicture(const std::string& path);
/// Writes a PNG file, without alpha. Throws PlatformError, naming the file.
void WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace brix::platform
