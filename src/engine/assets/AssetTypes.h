#pragma once

#include <string>

namespace brix {

// Pictures and sounds are passed around by key; the platform loads and caches the file when it first needs it.

/// A picture for the canvas, such as "icons/coin".
struct Sprite {
    std::string key;

    std::string File() const { return "art/" + key + ".svg"; }
    explicit operator bool() const { return !key.empty(); }
    bool operator==(const Sprite&) const = default;
};

/// A picture for a model.
struct Texture {
    std::string key;

    std::string File() const { return "textures/" + key + ".png"; }
    explicit operator bool() const { return !key.empty(); }
    bool operator==(const Texture&) const = default;
};

struct AudioClip {
    std::string key;

    std::string File() const { return "sounds/" + key + ".wav"; }
    /// In seconds.
    float Length() const;
    explicit operator bool() const { return !key.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace brix
