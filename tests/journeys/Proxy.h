#pragma once

#include <atomic>
#include <random>
#include <string>
#include <thread>

namespace brix {

/// A bad line on loopback: it passes every TCP connection on to a server, late but in order, until it is cut.
class Proxy {
public:
    /// In seconds, each way. Each piece of data is held for `delay` and up to `jitter` more.
    struct Line {
        double delay = 0;
        double jitter = 0;
    };

    /// `server` is "127.0.0.1:PORT".
    Proxy(const std::string& server, Line line, unsigned seed);
    ~Proxy();

    const std::string& Address() const { return address; }
    /// For the connections to come.
    void SetServer(const std::string& server);
    /// While it is cut nothing passes, not even the news that a connection has ended.
    void SetCut(bool value) { isCut = value; }

private:
    void Run(std::stop_token stop);

    std::atomic<int> serverPort = 0;
    const Line line;
    std::mt19937 random;
    const int listener;
    std::string address;
    std::atomic<bool> isCut = false;
    std::jthread thread;
};

}  // namespace brix
