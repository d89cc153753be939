#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brix::fuzz {

/// One place where bytes from outside enter the game or the server. Making a target prepares that place, for some a
/// whole running game, and so only one may exist at a time.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Sound inputs for mutation to start from.
    virtual std::vector<std::string> Seeds() const = 0;
    /// Throws when the input brings out a fault.
    virtual void Run(const std::string& input) = 0;
    /// Whether a run uses up what was prepared, so that it needs a copy of the process.
    virtual bool RunsOnce() const { return false; }
};

struct NamedTarget {
    std::string_view name;
    std::unique_ptr<FuzzTarget> (*make)();
};

std::span<const NamedTarget> Targets();

std::unique_ptr<FuzzTarget> MakePlayerDataTarget();
std::unique_ptr<FuzzTarget> MakePreferencesTarget();
std::unique_ptr<FuzzTarget> MakeGatewayServerTarget();
std::unique_ptr<FuzzTarget> MakeGatewayClientTarget();
std::unique_ptr<FuzzTarget> MakeGatewayTourTarget();
std::unique_ptr<FuzzTarget> MakeRoomRelayTarget();
std::unique_ptr<FuzzTarget> MakeRoomClientTarget();

/// Runs the input in a child process, which calls `atEnd` if all goes well. False when it finds a fault, crashes or
/// hangs; the reason is then on standard error.
bool RunInChild(
    FuzzTarget& target, const std::string& input, const std::function<void()>& atEnd = [] {});

// For the targets.
void Expect(bool holds, std::string_view otherwise);
void ExpectNoEngineErrors();
/// Removes everything in the folder.
void Empty(const std::string& folder);

inline constexpr double kStartClock = 1'800'000'000;

}  // namespace brix::fuzz
