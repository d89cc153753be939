#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace brix {

/// Another program, spoken to in lines through its standard input and output. It is killed with this object.
class Program {
public:
    explicit Program(std::vector<std::string> arguments);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void WriteLine(std::string_view line) const;
    /// Throws when the program ends, or says nothing for that long.
    std::string ReadLine(int seconds = 240) const;

private:
    pid_t process = 0;
    int channel = -1;
};

}  // namespace brix
