/*
 * Passes network calls and events between this game, a server in memory and a rival game in
 * another process. This game's calls go straight to the server; the rival's Extension saves his up
 * and sends them as one batch per frame over a socket pair. He writes and then waits for the
 * answer, while Step reads and then writes, which keeps the two games in lockstep. Changing that
 * order on one side would leave both waiting for each other.
 */
#include "monkey/Switchboard.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/Diagnostics.h"
#include "monkey/Processes.h"

namespace brix::monkey {
namespace {

using Kind = LinkEvent::Kind;

/// Marks the rival's links at the server.
constexpr LinkId kRivals = LinkId{1} << 62;

// The rival's calls travel as the events that they ask for.
constexpr Kind kOpen = Kind::Opened;
constexpr Kind kGet = Kind::Response;
constexpr Kind kSend = Kind::Binary;
constexpr Kind kCut = Kind::Closed;

// Sent as raw bytes, which works because the process at the other end is a copy of this one and
// shares its layout.
struct Header {
    LinkId link = 0;
    Kind kind{};
    int number = 0;
    SocketError error{};
    /// The bytes that follow. Negative ends the frame's batch.
    ssize_t size = -1;
};

void WriteBatch(int channel, const std::deque<LinkEvent>& batch) {
    std::string bytes;
    const auto append = [&](const Header& header) {
        bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
    };
    for (const LinkEvent& event : batch) {
        append({event.link, event.kind, event.number, event.error, std::ssize(event.data)});
        bytes += event.data;
    }
    // A default header has size -1 and closes the batch. Even an empty batch sends it, which is
    // what releases the waiting reader.
    append({});
    // A game that has gone is noticed when reading from it.
    send(channel, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void ReadBatch(int channel, std::deque<LinkEvent>& batch) {
    const auto read = [channel](void* into, ssize_t size) {
        // A closed channel yields fewer bytes than asked for, which counts as the other game's
        // end.
        if (size > 0 && recv(channel, into, size, MSG_WAITALL) != size)
            throw std::runtime_error("the other game failed");
    };
    // The comma reads a header before its size is tested, so the closing header ends the loop and
    // is not stored.
    for (Header header; read(&header, sizeof header), header.size >= 0;) {
        batch.push_back({header.link, header.kind, std::string(header.size, '\0'), header.number, header.error});
        read(batch.back().data.data(), header.size);
    }
}

/// The rival's end. Each of his frames waits in `Collect` for one of the other game's.
class Extension final : public Transport {
public:
    explicit Extension(int channel) : channel(channel) {}

    // Only the target of the address travels; the timeout is dropped, and the other side opens the
    // link with 0.
    void Open(LinkId link, const Url& url, float) override { calls.push_back({link, kOpen, url.target}); }
    void Get(LinkId link, const Url& url) override { calls.push_back({link, kGet, url.target}); }
    void Send(LinkId link, std::string bytes) override { calls.push_back({link, kSend, std::move(bytes)}); }
    void Close(LinkId link, std::uint16_t, std::string) override { Cut(link); }
    void Cut(LinkId link) override { calls.push_back({link, kCut}); }

    void Collect(std::deque<LinkEvent>& events) override {
        // Leaving closes the channel, so the other game's next read throws and the fault surfaces
        // there.
        if (Diagnostics::ErrorCount() > 0) std::_Exit(EXIT_FAILURE);
        WriteBatch(channel, std::exchange(calls, {}));
        try {
            ReadBatch(channel, events);
        } catch (const std::runtime_error&) {
            // The other game closing the channel is the normal way for his to end, hence success.
            std::_Exit(EXIT_SUCCESS);
        }
    }

private:
    const int channel;
    std::deque<LinkEvent> calls;
};

}  // namespace

Rival::Rival(const std::function<void(std::unique_ptr<Transport>)>& play) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("no socket pair");
    process = Spawn([&] {
        // Each process drops the end it does not use. If it kept a copy, the channel would stay
        // open after the other had gone, and a read would wait for ever instead of failing.
        close(ends[0]);
        play(std::make_unique<Extension>(ends[1]));
    });
    close(ends[1]);
    channel = ends[0];
}

// He ends at the top of his next frame, wherever that is, which keeps his saves replayable too.
Rival::~Rival() {
    // Must come before the wait: it is the closed channel that makes him end.
    close(channel);
    waitpid(process, nullptr, 0);
}

void Switchboard::Step() {
    // A rival needs a server: without one no batch is exchanged, and he would stay waiting in
    // Collect.
    if (!server) return;
    if (rival) CarryOutRivalsCalls();
    std::deque<LinkEvent> events;
    std::deque<LinkEvent> rivals;
    server->Collect(events);
    for (LinkEvent& event : events) {
        // Both games may use the same link number. The rival's link 5 is known to the server as 5
        // with bit 62 set; the bit sends the event to his queue and is then removed, so he sees 5
        // again.
        auto& queue = event.link & kRivals ? rivals : arrived;
        event.link &= ~kRivals;
        queue.push_back(std::move(event));
    }
    if (rival) WriteBatch(rival->Channel(), rivals);
}

void Switchboard::CarryOutRivalsCalls() {
    std::deque<LinkEvent> calls;
    ReadBatch(rival->Channel(), calls);
    for (LinkEvent& call : calls) {
        const LinkId link = call.link | kRivals;
        switch (call.kind) {
            case kOpen: Open(link, {.target = call.data}, 0); break;
            case kGet: Get(link, {.target = call.data}); break;
            case kSend: Send(link, std::move(call.data)); break;
            default: Cut(link);
        }
    }
}

void Switchboard::Open(LinkId link, const Url& url, float timeoutSeconds) {
    if (server) return server->Open(link, url, timeoutSeconds);
    // The refusal is queued and reaches the game at its next Collect, as an answer from a server
    // would.
    arrived.push_back({link, Kind::Failed, "Connection refused"});
}

void Switchboard::Get(LinkId link, const Url& url) {
    if (server) return server->Get(link, url);
    arrived.push_back({link, Kind::Failed, "Connection refused"});
}

void Switchboard::Send(LinkId link, std::string bytes) {
    // Without a server no link was ever opened, so there is nothing to send to and the bytes are
    // dropped.
    if (server) server->Send(link, std::move(bytes));
}

void Switchboard::Cut(LinkId link) {
    if (server) server->Cut(link);
}

void Switchboard::Collect(std::deque<LinkEvent>& events) {
    std::ranges::move(arrived, std::back_inserter(events));
    // Moving leaves emptied events behind, which would be delivered again without this.
    arrived.clear();
}

}  // namespace brix::monkey
