/*
 * Serves the gateway and the relay over TCP from one background thread. The listener takes the
 * port, accepts connections and ticks the server about ten times a second; a connection reads one
 * HTTP request, then either answers it with JSON and closes, or becomes a WebSocket whose binary
 * messages go to a service. Socket handlers, services and ticks share that one thread and so need
 * no locks; the port number is atomic because other threads read it. A listener on standby has no
 * Server until it wins the port.
 */
#include "server/ServerThread.h"

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "server/Server.h"

namespace brix::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;

// 16,384 bytes. A longer message fails the read, which ends the connection.
constexpr std::size_t kMaxMessageBytes = 16 << 10;
// Bounds the memory held for a client that reads too slowly; the message being written counts too.
constexpr std::size_t kMaxUnsentMessages = 2048;
// Covers the span from accepting the socket to the end of the WebSocket handshake or of the page.
constexpr std::chrono::seconds kRequestTimeout{10};
constexpr std::chrono::milliseconds kTickInterval{100};

/// One accepted connection: an HTTP request, which may turn it into a WebSocket. Its pending operations keep it alive.
class Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Server& server)
        : server(server), stream(std::move(socket)), deadline(stream.get_executor(), kRequestTimeout) {}

    // Not part of the constructor, because shared_from_this() works only once a shared_ptr owns
    // the object.
    void Start() {
        error_code ignored;
        Socket().set_option(tcp::no_delay(true), ignored);
        deadline.async_wait([self = shared_from_this()](error_code cancelled) {
            if (!cancelled) self->Drop();
        });
        http::async_read(Socket(), buffer, request, [self = shared_from_this()](error_code error, std::size_t) {
            error ? self->Drop() : self->Route();
        });
    }

    // A WebSocket stream allows one write at a time, so messages queue here. A size of 1 after the
    // push means that no write was under way; otherwise the running write's handler sends the
    // next.
    void Send(std::string bytes) override {
        if (outbox.size() >= kMaxUnsentMessages) return Drop();
        outbox.push_back(std::move(bytes));
        if (outbox.size() == 1) WriteNext();
    }

    // Closing the socket makes a pending read finish with an error, and that handler tells the
    // service. The service is therefore never called from inside Drop, and a second Drop does no
    // harm.
    void Drop() override {
        error_code ignored;
        deadline.cancel();
        Socket().close(ignored);
    }

private:
    tcp::socket& Socket() { return stream.next_layer(); }

    void Route() {
        const std::string target(request.target());
        // An upgrade request for a path without a service is answered like a plain GET.
        service = websocket::is_upgrade(request) ? server.ServiceAt(target) : nullptr;
        if (!service) return ServePage(target);

        buffer.clear();
        stream.binary(true);
        stream.read_message_max(kMaxMessageBytes);
        stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        // The deadline still runs during the handshake. If that fails, nothing new is started, the
        // last reference goes and the socket closes with it.
        stream.async_accept(request, [this, self = shared_from_this()](error_code error) {
            deadline.cancel();
            if (!error) ReadNext();
        });
    }

    void ServePage(const std::string& target) {
        error_code ignored;
        const auto page = Server::PageAt(target, Socket().remote_endpoint(ignored).address().to_string());
        // The response is a member because the asynchronous write refers to it until it has
        // finished.
        response = {page ? http::status::ok : http::status::not_found, request.version(), page.value_or("{}")};
        response.set(http::field::content_type, "application/json");
        response.keep_alive(false);
        response.prepare_payload();
        http::async_write(Socket(), response, [self = shared_from_this()](error_code, std::size_t) { self->Drop(); });
    }

    /// A read is pending for as long as the service knows this peer.
    void ReadNext() {
        stream.async_read(buffer, [this, self = shared_from_this()](error_code error, std::size_t) {
            // The read may have succeeded just before Drop closed the socket; the second test
            // keeps such a message from a peer already dropped. No read follows OnGone, so the
            // service hears it once.
            if (error || !Socket().is_open()) {
                service->OnGone(*this);
                return Drop();
            }
            if (stream.got_binary()) service->OnMessage(*this, beast::buffers_to_string(buffer.data()));
            buffer.clear();
            ReadNext();
        });
    }

    void WriteNext() {
        stream.async_write(asio::buffer(outbox.front()), [this, self = shared_from_this()](error_code error, auto) {
            if (error) return Drop();
            // The front message had to stay until now, since the write used its memory. Pushing to
            // the back of a deque does not move it.
            outbox.pop_front();
            if (!outbox.empty()) WriteNext();
        });
    }

    Server& server;
    Service* service = nullptr;
    websocket::stream<tcp::socket, false> stream;
    asio::steady_timer deadline;
    beast::flat_buffer buffer;
    http::request<http::empty_body> request;
    http::response<http::string_body> response;
    std::deque<std::string> outbox;
};

}  // namespace

class ServerThread::Listener {
public:
    Listener(ServerOptions serverOptions, IfPortTaken ifPortTaken) : options(std::move(serverOptions)) {
        error_code error;
        const auto found = tcp::resolver(io).resolve(options.host, std::to_string(options.port), error);
        if (!error) {
            endpoint = *found.begin();
            error = TakePort();
        }
        if (error && (error != asio::error::address_in_use || ifPortTaken == IfPortTaken::Fail)) {
            throw std::runtime_error(
                fmt::format("Cannot listen on {}:{}: {}", options.host, options.port, error.message()));
        }
        ScheduleTick();
        // The thread starts last, so an exception above leaves none to join. The tick is scheduled
        // before it because run() returns at once without pending work, and on standby the timer
        // is the only work.
        thread = std::thread([this] { Run(); });
    }

    ~Listener() {
        // Lets the current handler finish and starts no other, so the members are destroyed after
        // the thread has ended.
        io.stop();
        thread.join();
    }

    std::atomic<std::uint16_t> port = 0;

private:
    /// The accounts are opened only by whoever holds the port.
    error_code TakePort() {
        error_code error;
        // A local acceptor, so a failed attempt leaves the member untouched and a later tick can
        // start afresh.
        tcp::acceptor opened(io);
        opened.open(endpoint.protocol(), error);
        if (!error) opened.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) opened.bind(endpoint, error);
        if (!error) opened.listen(tcp::acceptor::max_listen_connections, error);
        if (error) return error;

        server.emplace(options);
        acceptor = std::move(opened);
        // Asks the socket instead of the options: with port 0 the system has chosen the number.
        port = acceptor.local_endpoint().port();
        Accept();
        return {};
    }

    void Accept() {
        accepting = true;
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            // Out of descriptors, most likely: the next tick tries again.
            accepting = false;
            if (error) return;
            std::make_shared<Connection>(std::move(socket), *server)->Start();
            Accept();
        });
    }

    void ScheduleTick() {
        ticker.expires_after(kTickInterval);
        ticker.async_wait([this](error_code) {
            // On standby this tries for the port at each tick; the error is dropped, as a taken
            // port is the normal case.
            if (!server) TakePort();
            // Comes before Accept and Tick, so an exception from either does not end the ticking.
            ScheduleTick();
            if (!server) return;
            if (!accepting) Accept();
            server->Tick();
        });
    }

    void Run() {
        // An exception from a handler leaves run() without stopping the context, so calling it
        // again carries on with the remaining work.
        while (!io.stopped()) {
            try {
                io.run();
            } catch (const std::exception& error) {
                fmt::print(stderr, "server: {}\n", error.what());
            }
        }
    }

    const ServerOptions options;
    // Declared before the io_context and so destroyed after it: handlers still pending there own
    // connections that refer to this server.
    std::optional<Server> server;
    asio::io_context io;
    tcp::endpoint endpoint;
    tcp::acceptor acceptor{io};
    asio::steady_timer ticker{io};
    bool accepting = false;
    std::thread thread;
};

ServerThread::ServerThread(ServerOptions options, IfPortTaken ifPortTaken)
    : listener(std::make_unique<Listener>(std::move(options), ifPortTaken)) {}

// Defined here, where Listener is complete, as unique_ptr needs for deleting it.
ServerThread::~ServerThread() = default;

std::uint16_t ServerThread::Port() const {
    return listener->port;
}

}  // namespace brix::server
