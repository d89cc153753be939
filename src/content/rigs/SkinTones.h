#pragma once

#include <array>

#include "engine/math/Color.h"

namespace brix::Rigs {

/// A tint for the skin texture, which is painted in the lightest tone. Any `look` from 0 up is valid.
constexpr Color SkinTone(int look) {
    constexpr std::array kTones{Color::Hex(0xF4ECE4), Color::Hex(0xB09888), Color::Hex(0xD8C8B8), Color::Hex(0xFFFFFF),
                                Color::Hex(0x94786C)};
    return kTones[static_cast<std::size_t>(look) % kTones.size()];
}

}  // namespace brix::Rigs
