#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brix {

/// A command could not be carried out. The message becomes the answer's "error".
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A command line was not understood. The answer then shows how the command is used.
class UsageError : public CommandError {
public:
    using CommandError::CommandError;
};

/// The words of one command line, taken from left to right. Each throws UsageError if the next word does not suit.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    /// One word, or several in double quotes.
    std::string Word();
    std::string OneOf(std::initializer_list<std::string_view> choices);
    double Number(double least, double most);
    int Integer(int least, int most);
    /// All that is left, with or without quotes around it.
    std::string Remainder();
    void ExpectEnd() const;

private:
    std::string_view rest;
};

}  // namespace brix
