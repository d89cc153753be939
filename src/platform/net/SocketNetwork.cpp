/*
 * Runs WebSocket links and single HTTP requests on one background thread and hands their results
 * to the main loop as events. Calls on the transport are posted to the io_context, so while the
 * thread runs it alone touches the connections and the map of them, without locks. Each connection
 * is a chain of asynchronous steps, where one completion handler starts the next. Events return
 * through the inbox, which both threads use under a mutex, and wait there until Collect takes
 * them.
 */
#include "platform/net/SocketNetwork.h"

#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/net/Transport.h"

namespace brix::platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using Clock = std::chrono::steady_clock;
using Kind = LinkEvent::Kind;

// Limits one WebSocket message and one HTTP body alike; anything larger fails the connection.
constexpr std::size_t kMaxMessageBytes = 1 << 20;
constexpr std::size_t kMaxWaitingBytes = 32 << 20;
constexpr float kHttpTimeoutSeconds = 10;
constexpr float kCloseTimeoutSeconds = 2;
constexpr std::chrono::milliseconds kShutdownGrace{300};
// Beast writes a version as ten times the major number plus the minor, so 11 is HTTP/1.1.
constexpr int kHttpVersion = 11;

/// Carries events from the network thread to the main loop.
class Inbox {
public:
    /// False once so much is waiting that the peer must be flooding us.
    bool Push(LinkEvent event) {
        // The event is stored even when the answer is false, so the caller loses nothing and can
        // still push a last event after it.
        const std::lock_guard lock(mutex);
        // Counting the event itself makes a stream of empty messages reach the limit too. The size
        // has to be taken before the move empties the event.
        bytes += sizeof event + event.data.size();
        events.push_back(std::move(event));
        return bytes < kMaxWaitingBytes;
    }

    // Appends behind whatever the caller has not handled yet and keeps the order of arrival.
    void MoveTo(std::deque<LinkEvent>& out) {
        const std::lock_guard lock(mutex);
        std::move(events.begin(), events.end(), std::back_inserter(out));
        events.clear();
        bytes = 0;
    }

private:
    std::mutex mutex;
    std::deque<LinkEvent> events;
    std::size_t bytes = 0;
};

/// One WebSocket or one HTTP request. Lives on the network thread, kept alive by its pending operations.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    enum class Protocol { WebSocket, Http };

    Connection(asio::io_context& io, Inbox& inbox, LinkId link, Url url, Protocol protocol)
        : inbox(inbox), link(link), url(std::move(url)), protocol(protocol), resolver(io), stream(io), deadline(io) {}

    // One deadline covers resolving, connecting and the WebSocket handshake together. For HTTP it
    // covers the whole exchange, as that never reaches Stage::Open. The object must already be
    // owned by a shared_ptr, because each handler takes a share of it.
    void Start(float timeoutSeconds) {
        FailAfter(timeoutSeconds);
        resolver.async_resolve(url.host, url.port, Then([this](const tcp::resolver::results_type& endpoints) {
                                   asio::async_connect(Socket(), endpoints, Then([this](auto) { OnConnected(); }));
                               }));
    }

    // Drops the message unless the link is open and not closing. The message being written stays
    // at the front of the outbox, so a size of 1 means that no write is running. A second message
    // makes the size 2 and waits for the first one's handler.
    void Send(std::string bytes) {
        if (stage != Stage::Open || closeReason) return;
        outbox.push_back(std::move(bytes));
        if (outbox.size() == 1) WriteNext();
    }

    // Before the handshake is done, and for HTTP, there is no peer to take leave of, so the socket
    // is simply closed. A second call while closing changes nothing.
    void Close(std::uint16_t code, const std::string& reason) {
        if (stage != Stage::Open) return Cut();
        if (closeReason) return;
        // A close frame has room for 123 bytes of reason, and Beast's fixed-size string throws on
        // more.
        closeReason.emplace(static_cast<websocket::close_code>(code),
                            reason.substr(0, websocket::reason_string::max_size_n));
        FailAfter(kCloseTimeoutSeconds);
        // If a write is running, its handler sends the rest of the outbox and then the close
        // frame, so messages accepted earlier still go first.
        if (outbox.empty()) WriteNext();
    }

    // Ends the connection without an event, and may be called again. The stage is set first, so
    // that the handlers of the operations cancelled here return without reporting a failure.
    void Cut() {
        stage = Stage::Ended;
        error_code ignored;
        resolver.cancel();
        deadline.cancel();
        Socket().close(ignored);
    }

private:
    enum class Stage { Connecting, Handshaking, Open, Ended };

    tcp::socket& Socket() { return stream.next_layer(); }

    /// A completion handler that goes on with `next` unless the operation failed or the connection has ended.
    template <class Next>
    struct Continuation {
        // Keeps the connection alive while the operation is pending, so the plain `this` that the
        // handlers capture stays valid.
        std::shared_ptr<Connection> self;
        Next next;

        template <class... Results>
        void operator()(error_code error, Results&&... results) {
            if (self->stage == Stage::Ended) return;
            if (error) return self->OnFailure(error);
            next(std::forward<Results>(results)...);
        }
    };

    template <class Next>
    Continuation<Next> Then(Next next) {
        return {shared_from_this(), std::move(next)};
    }

    // Setting a new expiry cancels an earlier wait, whose handler then gets an error and returns.
    void FailAfter(float seconds) {
        deadline.expires_after(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds)));
        deadline.async_wait([this, self = shared_from_this()](error_code cancelled) {
            // A wait that has already run out can no longer be cancelled, so the stage is checked
            // too: an open link can time out only while it is closing.
            if (cancelled || (stage == Stage::Open && !closeReason)) return;
            const bool connecting = stage == Stage::Connecting;
            Fail(connecting ? SocketError::ConnectionTimedOut : SocketError::ProcessingTimedOut, "Timed out");
        });
    }

    void OnConnected() {
        stage = Stage::Handshaking;
        error_code ignored;
        // Lets small messages leave at once instead of waiting to be joined with later ones.
        Socket().set_option(tcp::no_delay(true), ignored);
        if (protocol == Protocol::Http) return Fetch();

        stream.binary(true);
        stream.read_message_max(kMaxMessageBytes);
        stream.async_handshake(url.host + ":" + url.port, url.target, Then([this, began = Clock::now()] {
                                   // Measures the handshake alone, without resolving and
                                   // connecting, and travels in the event's number as
                                   // milliseconds.
                                   const auto took = (Clock::now() - began) / std::chrono::milliseconds(1);
                                   stage = Stage::Open;
                                   deadline.cancel();
                                   // Pushed before the first read starts, so it comes ahead of
                                   // every message on this link.
                                   inbox.Push({link, Kind::Opened, "", static_cast<int>(took)});
                                   ReadNext();
                               }));
    }

    // The request, buffer and response are members because the asynchronous calls refer to them
    // until they complete. The stage stays Handshaking, so a failure is reported as RequestError.
    void Fetch() {
        request = {http::verb::get, url.target, kHttpVersion};
        request.set(http::field::host, url.host + ":" + url.port);
        request.keep_alive(false);
        response.body_limit(kMaxMessageBytes);
        http::async_write(Socket(), request, Then([this](std::size_t) {
                              http::async_read(Socket(), buffer, response, Then([this](std::size_t) {
                                                   End({link, Kind::Response, response.release().body()});
                                               }));
                          }));
    }

    // Keeps one read pending at a time; each message starts the next read.
    void ReadNext() {
        stream.async_read(buffer, Then([this](std::size_t) {
                              const Kind kind = stream.got_binary() ? Kind::Binary : Kind::Text;
                              if (!inbox.Push({link, kind, beast::buffers_to_string(buffer.data())})) {
                                  return Fail(SocketError::Aborted, "Too much unread data");
                              }
                              // Beast appends to the buffer, so without this the next message
                              // would begin with the last one.
                              buffer.clear();
                              ReadNext();
                          }));
    }

    // Sends one message at a time, as a WebSocket stream allows only one pending write. The text
    // is removed only after its write completes, because the operation reads from it in place;
    // adding to the end of a deque does not move it.
    void WriteNext() {
        if (!outbox.empty()) {
            stream.async_write(asio::buffer(outbox.front()), Then([this](std::size_t) {
                                   outbox.pop_front();
                                   WriteNext();
                               }));
        } else if (closeReason) {
            stream.async_close(*closeReason, Then([this] { Cut(); }));
        }
    }

    void OnFailure(error_code error) {
        // The peer closed the link properly, so its own code and reason are passed on.
        if (error == websocket::error::closed) {
            const auto& reason = stream.reason();
            End({link, Kind::Closed, std::string(reason.reason.data(), reason.reason.size()), reason.code});
        } else {
            Fail(stage == Stage::Open ? SocketError::Aborted : SocketError::RequestError, error.message());
        }
    }

    void Fail(SocketError kind, std::string text) { End({link, Kind::Failed, std::move(text), 0, kind}); }

    // Reports at most one final event for a connection, since Cut marks it as ended. After a local
    // Close nothing is reported: the end was asked for, and a timeout then merely closes the
    // socket.
    void End(LinkEvent last) {
        if (stage != Stage::Ended && !closeReason) inbox.Push(std::move(last));
        Cut();
    }

    Inbox& inbox;
    const LinkId link;
    const Url url;
    const Protocol protocol;
    Stage stage = Stage::Connecting;
    tcp::resolver resolver;
    // The `false` leaves out support for message compression.
    websocket::stream<tcp::socket, false> stream;
    asio::steady_timer deadline;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    // Set once closing begins; from then on Send drops messages and End stays silent.
    std::optional<websocket::close_reason> closeReason;
    http::request<http::empty_body> request;
    http::response_parser<http::string_body> response;
};

class SocketTransport final : public Transport {
public:
    /// Gives the last uploads and goodbyes a moment to leave.
    ~SocketTransport() override {
        // Posted before the work guard is released, so the thread cannot run out of work and
        // finish without it.
        asio::post(io, [this] {
            for (const auto& [link, weak] : connections) {
                if (const auto connection = weak.lock()) connection->Close(websocket::close_code::going_away, "");
            }
        });
        work.reset();
        // Returns early if all connections finish sooner. Then io.stop() abandons the rest, and
        // the second wait keeps the members alive until the thread has left them.
        thread.wait_for(kShutdownGrace);
        io.stop();
        thread.wait();
    }

    void Open(LinkId link, const Url& url, float timeoutSeconds) override {
        Start(link, url, Connection::Protocol::WebSocket, timeoutSeconds);
    }

    void Get(LinkId link, const Url& url) override {
        Start(link, url, Connection::Protocol::Http, kHttpTimeoutSeconds);
    }

    void Send(LinkId link, std::string bytes) override {
        With(link, [bytes = std::move(bytes)](Connection& connection) mutable { connection.Send(std::move(bytes)); });
    }

    void Close(LinkId link, std::uint16_t code, std::string reason) override {
        With(link, [code, reason = std::move(reason)](Connection& connection) { connection.Close(code, reason); });
    }

    void Cut(LinkId link) override { With(link, &Connection::Cut); }

    void Collect(std::deque<LinkEvent>& events) override { inbox.MoveTo(events); }

private:
    void Start(LinkId link, const Url& url, Connection::Protocol protocol, float timeoutSeconds) {
        // Copies the address, since the caller's reference may be gone when this runs.
        asio::post(io, [=, this] {
            // Entries of ended connections are cleared out here, so the map does not grow with
            // each link.
            std::erase_if(connections, [](const auto& entry) { return entry.second.expired(); });
            const auto connection = std::make_shared<Connection>(io, inbox, link, url, protocol);
            connections[link] = connection;
            // From here the pending operations own the connection; the map holds only a weak
            // reference.
            connection->Start(timeoutSeconds);
        });
    }

    // Posted work runs in the order of the calls, so a Close right after Open finds its
    // connection. A link that is unknown or has ended is ignored.
    void With(LinkId link, std::function<void(Connection&)> operation) {
        asio::post(io, [this, link, operation = std::move(operation)] {
            const auto found = connections.find(link);
            if (found == connections.end()) return;
            if (const auto connection = found->second.lock()) operation(*connection);
        });
    }

    Inbox inbox;
    asio::io_context io;
    // Keeps io.run() from returning while no connection is open.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    std::map<LinkId, std::weak_ptr<Connection>> connections;  // network thread only
    // Must stay the last member: the thread starts at once and uses those above it.
    std::future<void> thread = std::async(std::launch::async, [this] { io.run(); });
};

}  // namespace

std::unique_ptr<Network> MakeSocketNetwork() {
    return MakeNetwork(std::make_unique<SocketTransport>());
}

}  // namespace brix::platform
