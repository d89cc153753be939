/*
 * Picks the gateway, the relay or a small built-in page by the path of a request's target, and
 * passes ticks on to both services.
 */
#include "server/Server.h"

#include <fmt/core.h>

#include <chrono>

#include "server/gateway/Gateway.h"
#include "server/relay/Relay.h"

namespace brix::server {
namespace {

template <class Clock>
double SecondsOn() {
    // A steady clock's epoch is arbitrary, so only differences between its readings mean anything.
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

std::string_view PathOf(std::string_view target) {
    // Without a '?', find gives npos and substr keeps the whole target; "/room?a=1" gives "/room".
    return target.substr(0, target.find('?'));
}

}  // namespace

Server::Server(ServerOptions options) {
    if (!options.clocks.wall) options.clocks.wall = SecondsOn<std::chrono::system_clock>;
    if (!options.clocks.steady) options.clocks.steady = SecondsOn<std::chrono::steady_clock>;
    // The relay takes its clock first, because the next line moves the options away.
    relay = std::make_unique<Relay>(options.clocks.steady);
    gateway = std::make_unique<Gateway>(std::move(options));
}

Service* Server::ServiceAt(std::string_view target) {
    if (PathOf(target) == "/") return gateway.get();
    return PathOf(target) == "/room" ? relay.get() : nullptr;
}

std::optional<std::string> Server::PageAt(std::string_view target, std::string_view clientAddress) {
    if (PathOf(target) != "/getMyCountry") return std::nullopt;
    // Addresses on a private network say nothing about a country.
    return fmt::format(R"({{"ip":"{}","country":"Local","city":false}})", clientAddress);
}

void Server::Tick() {
    gateway->Tick();
    relay->Tick();
}

}  // namespace brix::server
