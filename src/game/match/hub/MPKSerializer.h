#pragma once

#include "game/match/hub/HubRecords.h"

namespace brix::hub {

/// Bounds on what a decode will accept.
struct MessagePackOptions {
    std::size_t maxDepth = 16;
};

/// MessagePack for the hub's records, `Text` and `Nil`. Decoding skips elements beyond a record's last field and leaves
/// the fields that the array does not reach at their defaults.
class MPKSerializer {
public:
    MPKSerializer() = delete;

    template <class T>
    static Bytes Serialize(T value);
    /// Throws when the bytes are not a `T`.
    template <class T>
    static T Deseralize(const Bytes& bytes, const MessagePackOptions& options = {});

    /// These two log a failure and return nothing.
    template <class T>
    static std::optional<Bytes> SerializeClass(T value);
    template <class T>
    static std::optional<T> DeseralizeClass(const Bytes& bytes);
};

}  // namespace brix::hub
