/*
 * Tests the command language that drives the game in these journeys: its error messages, its
 * handling of time, its event log and its screenshots. Do is for commands that must succeed, Try
 * for those whose error is of interest. The last test needs no running game and checks which
 * options and data folders a Session refuses.
 */
#include "Journey.h"

#include <gmock/gmock.h>

#include "engine/device/Display.h"
#include "engine/device/Files.h"
#include "game/frame/events/HalvEventHandler.h"
#include "platform/render/PictureFiles.h"

namespace brix {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using PlaytestTool = Journey;

TEST_F(PlaytestTool, AFaultyCommandSaysWhyAndChangesNothing) {
    // Unknown words, missing, malformed and surplus arguments, an open quote, and targets that are
    // not there. The last case is a byte that can never occur in UTF-8, and it must still get a
    // proper answer.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command"},
        {"wait", "usage: wait S"},
        {"wait -1", "not a number"},
        {"wait nan", "not a number"},
        {"wait 1 2", "unexpected"},
        {"until weather fine", "unexpected"},
        {"until text \"open", "quote"},
        {"until scene Nowhere 0", "no scene \"Nowhere\""},
        {"tap Nothing at all", "no visible control"},
        {"up 3", "not down"},
        {"shot a.png 0x0", "not a number"},
        {"\xff", "unknown command"},
    };
    EXPECT_FALSE(Game().HasFailed());
    for (const auto& [command, error] : cases) EXPECT_THAT(Try(command)["error"].String(), HasSubstr(error)) << command;
    // None of the faulty commands let time pass, not even those that begin with wait or until.
    // HasFailed, however, remembers them.
    EXPECT_EQ(Do("state")["time"].Float(), 0);
    EXPECT_TRUE(Game().HasFailed());
}

TEST_F(PlaytestTool, TimePassesOnlyInsideCommands) {
    const double start = Game().WallClock();
    // One Do may hold several commands, one to a line, and gives the answer of the last. The clock
    // command moves only the wall clock: the game's time is 0.5, the wall clock's gain 100.5.
    const Json state = Do("wait 0.5\n clock 100\n state");
    EXPECT_FLOAT_EQ(state["time"].Float(), 0.5F);
    EXPECT_NEAR(Game().WallClock() - start, 100.5, 0.001);
    EXPECT_EQ(state["stars"].Items().size(), 50U);
}

TEST_F(PlaytestTool, AnEventIsReportedOnceAndAwaitedOnce) {
    // Takes away what the start has logged, so that the event below is the first in the next list.
    Do("events");
    HalvEventHandler::TriggerEvent(EventID::EVENT_COUNT, PayloadTable{{"Outcome", 4}});
    // A limit of 0 is enough, as the event has already come. Awaiting it does not remove it from
    // the list that "events" reports, but it cannot be awaited twice.
    const Json event = Do("until event EVENT_COUNT 0\n events")["events"].At(0);
    EXPECT_EQ(event["name"].String(), "EVENT_COUNT");
    EXPECT_EQ(event["payload"]["Outcome"].Int(), 4);
    EXPECT_TRUE(Do("events")["events"].Items().empty());
    EXPECT_FALSE(Try("until event EVENT_COUNT 0.1")["ok"].Bool());

    const std::vector<std::string> bowlData{"4", "W", "0"};
    HalvEventHandler::TriggerEvent(EventID::EVENT_COUNT, PayloadTable{{"localPlayerBowlData", Payload::Of(bowlData)}});
    // A list inside a payload has to arrive as a JSON array, not as one text.
    const Json list = Do("events")["events"].At(0)["payload"]["localPlayerBowlData"];
    ASSERT_EQ(list.Items().size(), 3U);
    EXPECT_EQ(list.At(1).String(), "W");
}

TEST_F(PlaytestTool, AShotHasTheSizeAskedForAndLeavesTheCanvasAsItWas) {
    const std::string file = dataFolder.Path() + "/shot.png";
    Do("wait 0.2\n shot " + file + " 400x300");
    EXPECT_EQ(platform::ReadPicture(file).height, 300);
    EXPECT_EQ(Display::CanvasSize(), Display::kDesignSize);
    // The picture just written is a file, so nothing can be created beneath it.
    EXPECT_THAT(Try("shot " + file + "/no.png")["error"].String(), HasSubstr("cannot write"));
}

TEST(SessionStart, AnUnusableOptionOrFolderIsRefusedInOneLine) {
    const TempFolder folder;
    Files::WriteAtomically(folder.Path() + "/file", "");
    // Holds its folder until the test ends, so the last case finds it in use.
    const platform::DataFolder taken(folder.Path() + "/taken");
    const std::pair<SessionOptions, const char*> cases[] = {
        {{.profile = "../other"}, "--profile"},
        {{.dataDir = folder.Path(), .server = "host"}, "HOST:PORT"},
        {{.dataDir = folder.Path(), .server = "host:70000"}, "HOST:PORT"},
        {{.dataDir = folder.Path() + "/file/below"}, "cannot write to the data folder"},
        {{.dataDir = taken.Path()}, "another game is using"},
    };
    // The constructor itself has to throw, so each Session is made inside the lambda. Port 70000
    // is refused because ports end at 65535.
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { Session session(refused.first); }, ThrowsMessage<std::exception>(HasSubstr(refused.second)));
    }
}

}  // namespace
}  // namespace brix
