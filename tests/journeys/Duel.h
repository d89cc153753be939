#pragma once

#include <string_view>

#include "Phone.h"

namespace brix {

/// Whether `tools/prove` asks for every case.
bool IsLongRun();

/// Two games and the server between them: three processes.
struct Duel {
    explicit Duel(Proxy::Line line = {}, unsigned seed = 0, int speed = kSharedSpeed);

    void RestartServer();
    /// Both carry out the command at the same time.
    void Together(std::string_view command);
    void GoToDashboard();
    /// Plays a whole match, and expects both sides to have seen the same balls, score and winner.
    void PlayMatch();

    const int speed;
    SharedServer server;
    Phone asha;
    Phone ben;
};

}  // namespace brix
