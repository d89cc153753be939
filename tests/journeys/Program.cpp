/*
 * Starts another program with one end of a socket pair as its standard input and output, and
 * exchanges lines with it over the other end. The constructor forks, and the destructor kills the
 * child and waits for it.
 */
#include "Program.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace brix {

Program::Program(std::vector<std::string> arguments) {
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps this channel out of programs started later. The copies that dup2 makes
    // do not inherit the flag, so the child keeps its two.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    process = fork();
    if (process < 0) throw std::runtime_error("cannot start " + arguments[0]);
    if (process == 0) {
        // Also when the test crashes or is timed out.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        execv(words[0], words.data());
        _exit(1);
    }
    // With this end closed here, reading finds the end of the stream once the child is gone.
    close(ends[1]);
    channel = ends[0];
}

Program::~Program() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    close(channel);
}

void Program::WriteLine(std::string_view line) const {
    const std::string text = std::string(line) + '\n';
    // Without MSG_NOSIGNAL, writing to an ended program would kill the test with SIGPIPE.
    if (send(channel, text.data(), text.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("the program has ended");
}

std::string Program::ReadLine(int seconds) const {
    std::string line;
    pollfd readable{.fd = channel, .events = POLLIN, .revents = 0};
    // Reading letter by letter leaves what follows the line break for the next call. The time
    // limit applies to each letter, not to the whole line.
    for (char letter = 0; poll(&readable, 1, seconds * 1000) == 1 && read(channel, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return line;
    }
    throw std::runtime_error("the program has ended or fallen silent");
}

}  // namespace brix
