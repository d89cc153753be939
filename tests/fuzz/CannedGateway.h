#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Network.h"
#include "fuzz/Records.h"
#include "proto/gateway.pb.h"

namespace brix::fuzz {

/// The gateway that an input stands for: each of its replies answers every request of its kind.
class CannedReplies {
public:
    CannedReplies() = default;
    /// Bytes that are no reply are kept as strays, for the client to get as they are.
    explicit CannedReplies(const std::vector<Record>& frames);

    /// The reply to an encoded request, under its id; nothing when the input has none of its kind.
    std::optional<std::string> Answer(const std::string& request);

    std::vector<std::string> strays;

private:
    std::map<int, proto::GatewayResponse> replies;
};

/// A network that reaches only that gateway, which accepts every connection and sends the strays on the first.
std::unique_ptr<Network> MakeCannedGateway(CannedReplies replies);

}  // namespace brix::fuzz
