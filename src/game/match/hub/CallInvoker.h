#pragma once

#include <map>
#include <memory>
#include <stop_token>
#include <string_view>

#include "engine/core/Action.h"
#include "game/match/hub/MPKSerializer.h"

namespace brix::hub {

/// The end of a call: its value, or why there is none.
template <class T>
struct Result {
    std::optional<T> value;
    std::string error;
};

template <class T>
using Completion = Action<const Result<T>&>;

/// A completion for encoded results, which decodes them for `done`.
template <class T>
Completion<Bytes> Decoding(Completion<T> done, MessagePackOptions options) {
    return Unowned([done = std::move(done), options](const Result<Bytes>& encoded) {
        Result<T> result{std::nullopt, encoded.error};
        try {
            if (encoded.value) result.value = MPKSerializer::Deseralize<T>(*encoded.value, options);
        } catch (const std::exception& error) {
            result.error = error.what();
        }
        done(result);
    });
}

struct CallOptions {
    std::map<std::string, std::string> headers;
    std::optional<double> deadline;  ///< Unix seconds
    std::stop_token cancellation;
};

/// Carries whole messages in both directions, and closes when destroyed.
class DuplexStream {
public:
    virtual ~DuplexStream() = default;
    virtual void Write(const Bytes& message) = 0;
};

/// The transport under the hub and the service. It calls back on the main loop, never from inside one of its own
/// operations.
class CallInvoker {
public:
    struct Call {
        std::string path;  ///< "service/method"
        std::string host;
        CallOptions options;
    };

    virtual ~CallInvoker() = default;
    virtual std::unique_ptr<DuplexStream> OpenDuplex(const Call& call, Action<const Bytes&> onMessage,
                                                     Action<> onClosed) = 0;
    virtual void Unary(const Call& call, const Bytes& request, Completion<Bytes> done) = 0;
};

/// The 32-bit FNV-1a hash of an operation's name, so renaming an operation changes the protocol.
constexpr std::int32_t MethodId(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619U;
    return static_cast<std::int32_t>(hash);
}

}  // namespace brix::hub
