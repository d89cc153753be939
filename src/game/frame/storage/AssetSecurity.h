#pragma once

#include <string>

namespace brix {

/// The key material of the encrypted preferences, from the settings file. Values stored under one key can be read only
/// with the same key.
struct AssetSecurity {
    std::string IV;   ///< 16 ASCII characters.
    std::string KEY;  ///< 16, 24 or 32 ASCII characters.
    int IV_SIZE = 0;  ///< The block size in bits.
    int KEY_SIZE = 0;
};

}  // namespace brix
