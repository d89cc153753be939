/*
 * Runs a server and games as separate processes, so that one test can hold several players. Each
 * command to a game is a line, and each answer a line of JSON; answers come in the order of the
 * commands, so every Begin needs its Finish before another answer is read. A game reaches the
 * server through its own Proxy, which must be given the new address when the server restarts.
 */
#include "Phone.h"

#include <algorithm>

#include "support/SavedGame.h"

namespace brix {

void SharedServer::Restart() {
    // The old process is killed before the new one starts on the same folder. Port 0 lets the
    // system choose, and the greeting's last word tells the address.
    program.emplace(std::vector<std::string>{SERVER_PROGRAM, "--listen=127.0.0.1:0", "--data-dir=" + folder.Path()});
    const std::string greeting = program->ReadLine();
    address = greeting.substr(greeting.rfind(' ') + 1);
}

// Members are built in the order of their declaration, so the folder and the proxy's address exist
// when the arguments name them.
Phone::Phone(const std::string& name, unsigned seed, const std::string& server, Proxy::Line line, int speed)
    : name(name),
      proxy(server, {line.delay / speed, line.jitter / speed}, seed),
      arguments{PLAYTEST_PROGRAM,
                "--profile=" + name,
                "--seed=" + std::to_string(seed),
                "--data-dir=" + folder.Path(),
                "--server=" + proxy.Address(),
                "--speed=" + std::to_string(speed)} {
    SaveGameWithMultiplayerOpen(folder.Path());
    Restart();
}

Json Phone::Finish() {
    const Json answer = Json::Parse(game->ReadLine());
    if (!answer["ok"].Bool()) throw std::runtime_error(name + ": " + answer["error"].String());
    return answer;
}

Json Phone::Do(std::initializer_list<std::string_view> commands) {
    std::optional<Json> answer;
    for (const std::string_view command : commands) {
        Begin(command);
        answer = Finish();
    }
    return *answer;
}

// Unlike Finish, this gives a refusal back as false instead of throwing.
bool Phone::TryTap(std::string_view control) {
    Begin("tap " + std::string(control));
    return Json::Parse(game->ReadLine())["ok"].Bool();
}

std::vector<Json> Phone::TakeEvents(std::string_view eventName) {
    std::vector<Json> payloads;
    // This takes all waiting events, so those of other names are gone for a later call.
    for (const Json& event : Do({"events"})["events"].Items()) {
        if (event["name"].String() == eventName) payloads.push_back(event["payload"]);
    }
    return payloads;
}

std::vector<std::string> Phone::Texts() {
    std::vector<std::string> texts;
    for (const Json& node : Do({"ui"})["nodes"].Items()) {
        if (!node["control"].Bool()) texts.push_back(node["text"].String());
    }
    return texts;
}

std::string Phone::TextAfter(std::string_view caption) {
    const auto texts = Texts();
    // A caption that is missing, or is the last text, leads past the end, and at() throws.
    return texts.at(std::ranges::find(texts, caption) - texts.begin() + 1);
}

int Phone::RewardsWaiting() {
    return static_cast<int>(std::ranges::count(Texts(), "Collect"));
}

}  // namespace brix
