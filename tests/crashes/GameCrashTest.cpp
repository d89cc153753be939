#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>

#include "Process.h"
#include "SmallDisk.h"
#include "engine/core/Diagnostics.h"
#include "engine/device/Files.h"
#include "game/meta/economy/LivesManager.h"
#include "support/SavedGame.h"

namespace brix {
namespace {

namespace fs = std::filesystem;
using observe::Progress;
using ::testing::AnyOf;
using ::testing::HasSubstr;

constexpr double kStartClock = 1'800'000'000;
constexpr double kFrame = 1.0 / 60;
/// The first level that costs a life.
constexpr char kPlay[] = "career 9";
constexpr int kMostFrames = 60'000;

/// Notices the game's writes, by their temporary files.
class SaveWatch {
public:
    explicit SaveWatch(const std::string& folder) { inotify_add_watch(queue, folder.c_str(), IN_CREATE); }
    ~SaveWatch() { close(queue); }

    /// False when none begins in that time.
    bool AwaitSave(int milliseconds) {
        pollfd ready{queue, POLLIN};
        char events[BUFSIZ];
        return poll(&ready, 1, milliseconds) > 0 && read(queue, events, sizeof events) > 0;
    }

private:
    const int queue = inotify_init1(IN_CLOEXEC);
};

/// A player who spends a life on a level and wins coins and stars. Every game runs in a process of its own, and the
/// same seed and clock make it the same game each time.
class GameCrashTest : public ::testing::Test, public Object {
protected:
    struct Record {
        std::atomic<int> frame;
        /// What the player had when each frame began.
        Progress before[kMostFrames];
    };

    void SetUp() override {
        ASSERT_TRUE(Process([this] { SaveGameWithMultiplayerOpen(start.Path(), kStartClock); }).Succeeds());
        ASSERT_TRUE(Process([this] { GiveLives(); }).Succeeds());
    }

    void GiveLives() {
        Playtest game(OptionsFor(start.Path()));
        game.Wait(1);
        LivesManager::Instance()->UpdateReward();
    }

    static PlaytestOptions OptionsFor(const std::string& folder, int frame = 0) {
        return {.dataDir = folder, .offline = true, .startClock = kStartClock + frame * kFrame};
    }

    void CopyStartTo(const std::string& folder) const { fs::copy(start.Path(), folder); }

    /// Plays, and notes each frame in `record`.
    void Play(const std::string& folder, Record& record, const Progress& atStart) {
        Playtest game(OptionsFor(folder));
        record.frame = -1;
        game.beforeFrame.Add(this, [&] {
            const int frame = record.frame + 1;
            if (frame == kMostFrames) throw std::runtime_error("the level takes too long");
            record.before[frame] = PlayerDataManager2::finishedLoadingSaveData ? observe::CurrentProgress() : atStart;
            record.frame = frame;
        });
        EXPECT_THAT(game.Run(kPlay), HasSubstr("true"));
        EXPECT_FALSE(game.HasFailed());
    }

    /// What a new start finds in the folder, which must hold nothing damaged.
    Progress Load(const std::string& folder, int frame = 0) {
        Process restart([&] {
            Playtest game(OptionsFor(folder, frame));
            EXPECT_TRUE(game.WaitUntil([] { return PlayerDataManager2::finishedLoadingSaveData; }, 10));
            EXPECT_TRUE(PlayerPrefWrapper::HasKey(PlayerPrefKeys::IsAgreedOnTermsAndCondn));
            EXPECT_FALSE(game.HasFailed());
            loaded = observe::CurrentProgress();
        });
        EXPECT_TRUE(restart.Succeeds());
        for (const auto& file : fs::directory_iterator(folder)) EXPECT_NE(file.path().extension(), ".damaged");
        return loaded;
    }

    static void ExpectOldOrNew(const Progress& found, const Progress& old, const Progress& next) {
        EXPECT_THAT(found.coins, AnyOf(old.coins, next.coins));
        EXPECT_THAT(found.lives, AnyOf(old.lives, next.lives));
        EXPECT_THAT(found.stars, AnyOf(old.stars, next.stars));
    }

    TempFolder start;
    Progress& loaded = SharedWithChildren<Progress>();
};

TEST_F(GameCrashTest, AKillAtAnyMomentLeavesTheOldStateOrTheNew) {
    Record& whole = SharedWithChildren<Record>();
    Record& cut = SharedWithChildren<Record>();
    const Progress atStart = Load(start.Path());
    const TempFolder unharmed;
    CopyStartTo(unharmed.Path());
    ASSERT_TRUE(Process([&] { Play(unharmed.Path(), whole, atStart); }).Succeeds());

    std::vector<int> framesThatSave;
    for (int frame = 0; frame < whole.frame; ++frame) {
        const Progress &old = whole.before[frame], &next = whole.before[frame + 1];
        if (std::tie(old.coins, old.lives, old.stars) != std::tie(next.coins, next.lives, next.stars)) {
            framesThatSave.push_back(frame);
        }
    }
    ASSERT_GT(whole.before[whole.frame].coins, atStart.coins);
    ASSERT_LT(whole.before[whole.frame].lives, atStart.lives);
    framesThatSave.push_back(0);  // Starting rewrites both files.

    std::mt19937 random(std::random_device{}());
    int insideWrites = 0;
    for (int kill = 0; kill < KillCount() && !HasFailure(); ++kill) {
        // Saves are a tiny share of the time, so three kills in four lie in wait for one.
        const bool isAimed = kill % 4 != 0;
        const int frame = isAimed ? framesThatSave[random() % framesThatSave.size()] : random() % whole.frame;
        const TempFolder folder;
        CopyStartTo(folder.Path());
        SaveWatch watch(folder.Path());
        cut.frame = -1;
        Process game([&] {
            Play(folder.Path(), cut, atStart);
            pause();
        });
        while (!((watch.AwaitSave(1) || !isAimed) && cut.frame >= frame) && cut.frame < whole.frame) continue;
        if (random() % 2 == 0) usleep(random() % 2000);
        ASSERT_TRUE(game.Kill());

        const int last = std::max<int>(cut.frame, 0);
        SCOPED_TRACE(fmt::format("killed in frame {}", last));
        for (const auto& file : fs::directory_iterator(folder.Path()))
            insideWrites += file.path().extension() == ".tmp";
        ExpectOldOrNew(Load(folder.Path(), last), whole.before[last],
                       whole.before[std::min<int>(last + 1, whole.frame)]);
    }
    fmt::print("{} kills of the game, {} of them inside a write\n", KillCount(), insideWrites);
}

TEST_F(GameCrashTest, OnAFullDiskPlayGoesOnAndIsSavedOnceThereIsRoom) {
    SmallDisk disk;
    const Progress atStart = Load(start.Path());
    CopyStartTo(disk.Path());
    const auto saves = [](const std::string& folder) {
        return std::pair(Files::Read(folder + "/preferences.json"), Files::Read(folder + "/PlayerData.dat"));
    };

    Progress& won = SharedWithChildren<Progress>();
    Process session([&] {
        disk.Fill();
        Playtest game(OptionsFor(disk.Path()));
        EXPECT_THAT(game.Run(kPlay), HasSubstr("true"));
        EXPECT_EQ(saves(disk.Path()), saves(start.Path()));
        EXPECT_THAT(Diagnostics::TakeErrors(), ::testing::AllOf(::testing::SizeIs(2), Each(HasSubstr("cannot write"))));

        disk.Free();
        game.Wait(3);
        won = observe::CurrentProgress();
        _exit(HasFailure());  // No orderly end, which would save as well.
    });
    ASSERT_TRUE(session.Succeeds());
    EXPECT_GT(won.coins, atStart.coins);
    ExpectOldOrNew(Load(disk.Path()), won, won);
}

TEST_F(GameCrashTest, TheCareerStartsAlthoughTheLocalServerCannot) {
    // A file in the place of its folder stops the server as a full disk or damaged accounts would.
    Files::WriteAtomically(start.Path() + "/local.server", "");
    EXPECT_NO_THROW(Session({.dataDir = start.Path()}));
}

}  // namespace
}  // namespace brix
