/*
 * Runs Launch inside the test process with arguments that it must refuse, and compares the three
 * things a refusal leaves behind: the exit status, the text on stderr and the messages passed to
 * the callback.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

struct Refusal {
    int status = 0;
    std::string printed;
    std::vector<std::string> told;
};

Refusal LaunchWith(std::vector<const char*> arguments) {
    // The first argument is the program's name by convention, so the tested options start at index
    // 1.
    arguments.insert(arguments.begin(), "brix");
    Refusal refusal;
    ::testing::internal::CaptureStderr();
    refusal.status = Launch(static_cast<int>(arguments.size()), arguments.data(),
                            [&](const std::string& message) { refusal.told.push_back(message); });
    refusal.printed = ::testing::internal::GetCapturedStderr();
    return refusal;
}

TEST(Launch, AFolderThatCannotBeWrittenIsToldToThePlayerAsWellAsPrinted) {
    TempFolder scratch;
    // This leaves a plain file named "taken". A folder cannot be created beneath a file, whatever
    // rights the user has, so the failure does not depend on permissions.
    std::ofstream(scratch.Path() + "/taken");
    const std::string folder = scratch.Path() + "/taken/saves";
    const Refusal refusal = LaunchWith({"--offline", "--data-dir", folder.c_str()});
    EXPECT_EQ(refusal.status, 1);
    // An ASSERT, because the next line indexes told[0], which needs exactly one message to be
    // there.
    ASSERT_THAT(refusal.told, ElementsAre(StartsWith("cannot write to the data folder " + folder + " (")));
    EXPECT_EQ(refusal.printed, "brix: " + refusal.told[0] + "\n");
}

TEST(Launch, AMistakeInTheCommandLineStaysInTheTerminal) {
    const Refusal refusal = LaunchWith({"--fast"});
    EXPECT_EQ(refusal.status, 1);
    EXPECT_THAT(refusal.printed, StartsWith("brix: "));
    EXPECT_THAT(refusal.told, IsEmpty());
}

}  // namespace
}  // namespace brix
