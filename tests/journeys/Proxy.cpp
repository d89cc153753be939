/*
 * Passes bytes between games and the server over loopback, holding each piece back to imitate a
 * slow line. A single thread in Run owns the connections, and each connection is two lanes, one
 * per direction. A lane takes bytes from its socket, stamps them with the time they are due, and
 * sends them on in order once that time has come. While the line is cut, nothing is accepted,
 * taken or delivered, and pieces already held stay held.
 */
#include "Proxy.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <deque>
#include <list>
#include <stdexcept>
#include <vector>

namespace brix {
namespace {

using Clock = std::chrono::steady_clock;

// A stop or a change of isCut does not wake the poll, so this bounds how long either goes
// unnoticed.
constexpr std::chrono::milliseconds kLongestSleep(100);

int NewSocket() {
    const int made = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (made < 0) throw std::runtime_error("no socket");
    return made;
}

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
}

/// One direction of a connection. It owns the socket that it reads.
class Lane {
public:
    Lane(int from, int to) : from(from), to(to) {
        const int on = 1;
        // Otherwise TCP might hold small pieces back to join them, which would add to the delay
        // asked for.
        setsockopt(to, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    Lane(const Lane&) = delete;
    // Each socket is read by one lane and written by the other, so closing only the one that is
    // read closes both just once.
    ~Lane() { close(from); }

    // A negative descriptor is ignored by poll but keeps its place in the array, which Run relies
    // on.
    pollfd Watch() const { return {.fd = isOpen ? from : -1, .events = POLLIN, .revents = 0}; }
    Clock::time_point NextDue() const { return held.empty() ? Clock::time_point::max() : held.front().due; }
    bool IsFinished() const { return !isOpen && held.empty(); }

    void Take(Clock::time_point due) {
        std::array<char, 16384> bytes;
        const ssize_t count = isOpen ? recv(from, bytes.data(), bytes.size(), MSG_DONTWAIT) : -1;
        if (!isOpen || (count < 0 && errno == EAGAIN)) return;
        // The end of the stream and a real error are treated alike: the lane takes no more and
        // queues an empty piece, so the other side learns of the end only after the bytes before
        // it.
        isOpen = count > 0;
        held.push_back({due, std::string(bytes.data(), isOpen ? count : 0)});
    }

    /// A piece that is not due yet holds up those behind it, as a lost packet does.
    void Deliver() {
        for (; !held.empty() && held.front().due <= Clock::now(); held.pop_front()) {
            std::string& bytes = held.front().bytes;
            if (bytes.empty()) shutdown(to, SHUT_WR);
            const ssize_t sent = send(to, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            // The receiver is gone, so the piece is dropped. The queue can then empty and the lane
            // finish.
            if (sent < 0 && errno != EAGAIN) continue;
            // If 10,000 of 16,384 bytes go out, the other 6,384 stay at the front for the next
            // round. When the socket is full, nothing is erased.
            bytes.erase(0, std::max<ssize_t>(sent, 0));
            if (!bytes.empty()) return;
        }
    }

private:
    /// No bytes stand for the end of the stream.
    struct Piece {
        Clock::time_point due;
        std::string bytes;
    };

    const int from;
    const int to;
    bool isOpen = true;
    std::deque<Piece> held;
};

// A lane cannot be copied, so both are built in place, and the std::list never needs to move a
// connection.
struct Connection {
    Connection(int game, int server) : lanes{Lane(game, server), Lane(server, game)} {}
    std::array<Lane, 2> lanes;
};

void Accept(int listener, int serverPort, std::list<Connection>& connections) {
    const int game = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (game < 0) return;
    const int server = NewSocket();
    // The connection owns both sockets from here on, so removing it after a failed connect closes
    // the game's side too.
    connections.emplace_back(game, server);
    const sockaddr_in target = Loopback(serverPort);
    if (connect(server, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) connections.pop_back();
}

}  // namespace

// Port 0 asks for a free port, and getsockname tells which one it was. The thread starts last,
// when the listener and the address are ready.
Proxy::Proxy(const std::string& server, Line line, unsigned seed) : line(line), random(seed), listener(NewSocket()) {
    SetServer(server);
    sockaddr_in own = Loopback(0);
    socklen_t size = sizeof own;
    auto* generic = reinterpret_cast<sockaddr*>(&own);
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::runtime_error("the proxy cannot listen");
    }
    address = "127.0.0.1:" + std::to_string(ntohs(own.sin_port));
    thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

Proxy::~Proxy() {
    // Assigning an empty thread asks the old one to stop and waits for it. Only then may the
    // listener that it polls be closed.
    thread = {};
    close(listener);
}

void Proxy::SetServer(const std::string& server) {
    serverPort = std::stoi(server.substr(server.rfind(':') + 1));
}

void Proxy::Run(std::stop_token stop) {
    std::list<Connection> connections;
    while (!stop.stop_requested()) {
        // The listener comes first, then two entries for each connection in the order of the list.
        // The second walk below counts through them in step, so connections are removed and added
        // only after it.
        std::vector<pollfd> watched{{.fd = listener, .events = POLLIN, .revents = 0}};
        Clock::time_point wake = Clock::now() + kLongestSleep;
        for (const Connection& connection : connections) {
            for (const Lane& lane : connection.lanes) {
                watched.push_back(lane.Watch());
                if (!isCut) wake = std::min(wake, lane.NextDue());
            }
        }
        // Rounded up, since rounding down would wake the loop just before a piece is due.
        const auto sleep = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now()).count();
        // While cut, it watches nothing and merely sleeps. The minimum of 1 ms keeps an overdue
        // piece, stuck behind a full socket, from turning this into a busy loop.
        poll(watched.data(), isCut ? 0 : watched.size(), std::max(static_cast<int>(sleep), 1));
        if (isCut) continue;

        const pollfd* state = watched.data();
        for (Connection& connection : connections) {
            for (Lane& lane : connection.lanes) {
                // A delay of 0.1 with a jitter of 0.05 holds a piece for between 0.1 and 0.15
                // seconds.
                const std::chrono::duration<double> hold(line.delay +
                                                         line.jitter * std::generate_canonical<double, 32>(random));
                if ((++state)->revents) lane.Take(Clock::now() + std::chrono::duration_cast<Clock::duration>(hold));
                // Called even when nothing new has arrived, because a held piece falls due without
                // a sign from poll.
                lane.Deliver();
            }
        }
        connections.remove_if(
            [](const Connection& it) { return it.lanes[0].IsFinished() && it.lanes[1].IsFinished(); });
        if (watched.front().revents) Accept(listener, serverPort, connections);
    }
}

}  // namespace brix
