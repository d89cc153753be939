/*
 * Plays one player's life as a chain of game starts, each in a child process, so that a crash
 * there leaves the caller running to report it. The saved games are earned first by automatic
 * play, with a copy kept at each stage of the career. A life then takes the setting its seed
 * points to, copies the saved games into a scratch folder and starts the game again and again
 * until its touches are used up.
 */
#include "monkey/Life.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "game/frame/state/HalvaneConfig.h"
#include "monkey/Processes.h"
#include "monkey/Sitting.h"
#include "playtest/Playtest.h"

namespace brix::monkey {
namespace {

constexpr int kFirstRun = 0;
/// The bowling tutorial comes next.
constexpr int kMidCareer = GlobalVariables::kBowlingTutorialLevelIndex;
constexpr int kDashboard = HalvaneConfig::MULTIPLAYER_UNLOCK_LEVEL;

struct Setting {
    const char* name;
    int levelsWon;
    Company company;
};

// Chosen by the seed modulo eight. The rival is listed twice to get two seeds in eight, 6 and 7.
constexpr Setting kSettings[] = {
    {"first run, no server", kFirstRun, Company::Nobody},
    {"first run", kFirstRun, Company::Server},
    {"mid-career, no server", kMidCareer, Company::Nobody},
    {"mid-career", kMidCareer, Company::Server},
    {"dashboard, no server", kDashboard, Company::Nobody},
    {"dashboard", kDashboard, Company::Server},
    {"dashboard, with a rival", kDashboard, Company::ServerAndRival},
    {"dashboard, with a rival", kDashboard, Company::ServerAndRival},
};

void CopyFolder(const std::string& from, const std::string& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

/// In place of the random one, so that the server sees the same devices when a seed is replayed.
void SetDeviceId(const std::string& folder, char digit) {
    constexpr std::size_t kDigits = 32;
    std::ofstream(folder + "/device_id") << std::string(kDigits, digit);
}

}  // namespace

Profiles::Profiles() {
    const std::string current = store.path + "/current";
    std::filesystem::create_directory(current);
    constexpr double kDay = 86'400;
    // The three stages fall three, two and one days before the ledger's clock, so no saved game
    // comes from a life's future.
    double clock = Ledger().wallClock - 3 * kDay;
    // The order must rise: each career plays on in the same folder from where the one before it
    // stopped.
    for (const int levels : {kFirstRun, kMidCareer, kDashboard}) {
        const auto play = [&] {
            Playtest game({.dataDir = current, .offline = true, .startClock = clock, .frame = 1.0 / 30});
            const std::string answer = game.Run(fmt::format("career {}", levels));
            if (game.HasFailed()) throw std::runtime_error(answer);
        };
        // With no levels to win nothing is played, and the copy is an empty folder, which is a
        // first run. An exception in the child does not cross to this process; it arrives as a
        // false `Join`.
        if (levels > 0 && !Join(Spawn(play))) throw std::runtime_error("the career cannot be played");
        CopyFolder(current, fmt::format("{}/{}", store.path, levels));
        clock += kDay;
    }
}

void Profiles::Copy(int levelsWon, const std::string& folder) const {
    CopyFolder(fmt::format("{}/{}", store.path, levelsWon), folder);
}

void Live(std::uint64_t seed, const Profiles& profiles, const LifeOptions& options, Ledger& ledger) {
    const Setting& setting = kSettings[seed % std::size(kSettings)];
    const ScratchFolder folder;
    SittingOptions sitting{.dataDir = folder.path + "/monkey",
                           .rivalDataDir = folder.path + "/rival",
                           .company = setting.company,
                           .lastTouch = options.touches,
                           .isTracing = options.isTracing,
                           .picture = options.picture};
    profiles.Copy(setting.levelsWon, sitting.dataDir);
    profiles.Copy(kDashboard, sitting.rivalDataDir);
    SetDeviceId(sitting.dataDir, '1');
    SetDeviceId(sitting.rivalDataDir, '2');

    // The child adds the touches, so the ledger must lie in shared memory. In ordinary memory this
    // count would stay still and the loop would not end.
    for (RandomGenerator random(seed); ledger.tally.touches < options.touches;) {
        sitting.seed = random.Next();
        if (Join(Spawn([&] { Sit(sitting, ledger); }))) continue;
        throw std::runtime_error(fmt::format("  seed {} ({}) failed in start {}, after {} touches", seed, setting.name,
                                             ledger.tally.starts, ledger.tally.touches));
    }
}

}  // namespace brix::monkey
