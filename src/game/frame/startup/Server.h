#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brix {

enum class AccesServerBy { DOMAIN_NAME, IP_PORT };

/// Where one backend server is reached.
struct Server {
    const std::string& GetAddressName() const { return accesServerBy == AccesServerBy::IP_PORT ? Ip : domainName; }
    /// The address holds the access token, so it must not be logged.
    std::string GetHttpUrl(std::string_view path) const {
        return domainName + std::string(path) + "?token=" + secretToken;
    }

    std::string name;
    AccesServerBy accesServerBy = AccesServerBy::IP_PORT;
    std::string Ip;
    std::uint16_t port = 0;
    std::string domainName;
    std::string secretToken;
};

/// The servers of every build branch, indexed by branch.
struct ServerInformations {
    std::vector<Server> GatewayServer;
    std::vector<Server> AnalyticsServer;
    std::vector<Server> InfoServer;
};

}  // namespace brix
