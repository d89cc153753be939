/*
 * Plays one run of the game under random touches and turns what goes wrong into a failure of the
 * process. Sit builds the options, spawns the rival if one is wanted, and lets a Sitting play
 * bouts until the touches are spent or a draw ends the run. Two hooks frame each step of the game:
 * before it the Switchboard exchanges network traffic, after it Inspect looks for faults. The
 * choices come from one seeded generator, so the number and order of its draws decide whether a
 * seed replays. The ledger outlives the sitting and hands its wall clock to the next one.
 */
#include "monkey/Sitting.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "app/net/PrivateNetwork.h"
#include "engine/assets/Assets.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Services.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasQuery.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/HalvaneConfig.h"
#include "monkey/Audit.h"
#include "monkey/Monkey.h"
#include "monkey/Switchboard.h"
#include "playtest/CareerRun.h"
#include "playtest/Observations.h"
#include "playtest/Playtest.h"

namespace brix::monkey {
namespace {

/// Seconds of game time; the longest level fits in it.
constexpr double kLongestWayOut = 900;
/// Real seconds for a bout and what follows it, with room for a busy machine and the sanitizers.
constexpr unsigned kWatchdog = 900;
constexpr int kLongestBout = 400;
// The seed picks one by remainder: seed 7 gives 7 % 3 = 1, a thirtieth of a second. Two seeds in
// three run at the slower rate.
constexpr double kFrames[] = {1.0 / 60, 1.0 / 30, 1.0 / 30};

/// Seconds; about the length of a match.
constexpr float kLongestEscort = 150;

// The shares of bouts.
constexpr float kWithAutoplay = 0.4F;
constexpr float kEscorted = 0.5F;
constexpr float kFollowedByWayOut = 0.4F;
constexpr float kEndingTheRun = 0.1F;

// Thrown by Inspect to break off the command that Escort is running. It does not derive from
// std::exception, so handlers for those let it pass until Escort catches it.
struct EndOfEscort {};

void Connect(Playtest& game, std::unique_ptr<Transport> transport) {
    Services::Provide<Network>(MakeNetwork(std::move(transport)));
    game.GetSession().SetNetworkReachable(true);
}

// Never returns. The process ends inside the transport's Collect once the other game has closed
// the channel, or fails when a command throws.
void LookForMatches(const PlaytestOptions& options, std::unique_ptr<Transport> transport) {
    Playtest game(options);
    Connect(game, std::move(transport));
    game.Run("autoplay novice");
    for (;;) game.Run("match");
}

class Sitting : public Object {
public:
    Sitting(const SittingOptions& options, Ledger& ledger, const PlaytestOptions& gameOptions, const Rival* rival)
        : options(options),
          ledger(ledger),
          game(gameOptions),
          random(options.seed),
          monkey(game, ledger.tally, random.Next(), options.isTracing) {
        // The hook needs a raw pointer, taken here before Connect moves the ownership to the
        // network. Without a server the pointer inside is null and the switchboard refuses
        // connections.
        auto transport = std::make_unique<Switchboard>(StartServer(), rival);
        game.beforeFrame.Add(this, [this, switchboard = transport.get()] { Check([=] { switchboard->Step(); }); });
        game.frameEnded.Add(this, &Sitting::Inspect);
        Connect(game, std::move(transport));
        ++ledger.tally.starts;
    }

    /// Returns whether the game is to be closed in good order rather than killed.
    bool Play() {
        // At least one bout is played, whatever the ledger says. Once the touches are spent the
        // last Chance is not drawn, because the condition stops at its first half.
        Check([this] {
            do {
                // Each call replaces the alarm before it, so the limit holds for one bout and not
                // for the sitting. By default the signal ends the process, which makes a hang
                // count as a failure.
                alarm(kWatchdog);
                if (Chance(kEscorted)) Escort();
                MakeNoise();
                if (Chance(kFollowedByWayOut)) FindWayOut();
            } while (ledger.tally.touches < options.lastTouch && !Chance(kEndingTheRun));
        });
        ledger.tally.gameSeconds += game.Elapsed();
        // Written before Sit may kill the process, since the next sitting starts its game from
        // this clock.
        ledger.wallClock = game.WallClock();
        return Chance(0.5F);
    }

private:
    std::unique_ptr<Transport> StartServer() {
        if (options.company == Company::Nobody) return nullptr;
        // Its own clocks, which run on while the game is minimised.
        return MakePrivateTransport(
            {.dataDir = options.dataDir + "/local.server",
             .questTable = Assets::Path("quests.json"),
             .clocks = {.wall = [this] { return game.WallClock(); }, .steady = [this] { return game.Elapsed(); }},
             .seed = options.seed});
    }

    /// A sensible player takes the game to where the monkey alone would rarely get, and lets go at a random moment.
    void Escort() {
        // The index of the first level without stars is also the number of levels won. With stars
        // 3, 2, 0, 0 it is 2, and the errand is "career 3". When no zero is left it equals the
        // size, and the minimum keeps the errand at the last level.
        const auto& stars = ledger.belongings.stars;
        const auto won = std::ranges::find(stars, 0) - stars.begin();
        const bool canMatch = won >= HalvaneConfig::MULTIPLAYER_UNLOCK_LEVEL && options.company != Company::Nobody;
        const bool wantsMatch = canMatch && Chance(options.company == Company::ServerAndRival ? 0.9F : 0.3F);
        const auto errand = wantsMatch ? "match" : fmt::format("career {}", std::min(won + 1, std::ssize(stars)));
        Trace("escort: " + errand);
        if (wantsMatch) game.GetSession().SetNetworkReachable(true);
        // A novice loses wickets and levels.
        game.GetAutoplay().SetSkill(Chance(0.5F) ? &bot::kExpert : &bot::kNovice);
        // Up to 150 seconds from now. Half the time a second factor shortens it, so early ends are
        // more frequent: draws of 0.5 and 0.4 give 30 seconds.
        escortEnd = game.Elapsed() + kLongestEscort * random.Value() * (Chance(0.5F) ? random.Value() : 1);
        try {
            game.Run(errand);
        } catch (const EndOfEscort&) {
        }
        // Without this, Inspect would throw EndOfEscort during the noise that follows, where
        // nothing catches it.
        escortEnd.reset();
    }

    // In some bouts autoplay bats along with the noise; otherwise null switches it off. The bout
    // is cut to the touches that are left: at 900 of 1000 it has at most 100.
    void MakeNoise() {
        game.GetAutoplay().SetSkill(Chance(kWithAutoplay) ? &bot::kExpert : nullptr);
        const auto left = static_cast<int>(options.lastTouch - ledger.tally.touches);
        monkey.Play(std::min(random.Range(1, kLongestBout), left));
    }

    // If the time runs out, ReturnToMap throws, and the Check around the bouts reports it as a
    // fault. The count therefore holds successes only.
    void FindWayOut() {
        Trace("the noise stops");
        game.GetAutoplay().SetSkill(&bot::kExpert);
        CareerRun::ReturnToMap(game, kLongestWayOut);
        ++ledger.tally.waysOut;
    }

    void Inspect() {
        // Read before NoteWhereabouts overwrites the field: the audit must know which screen was
        // up in the frame before this one.
        const bool couldSaveWicket = screen == Screen::SaveWicket;
        NoteWhereabouts();
        if (Diagnostics::ErrorCount() > 0) ReportAndDie(Diagnostics::TakeErrors().at(0));
        for (const std::string& scene : scenes) {
            if (std::ranges::count(scenes, scene) > 1) ReportAndDie(scene + " is loaded twice");
        }
        Check([&] { Audit(ledger.belongings, couldSaveWicket); });
        // Waits until no finger is down, so that the escort does not leave a touch half done. It
        // stands outside Check, as it is no fault.
        if (escortEnd && game.Elapsed() > *escortEnd && Input::Touches().empty()) throw EndOfEscort();
    }

    /// The process ends there and then, because a command that is under way would catch what is thrown.
    void Check(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& fault) {
            ReportAndDie(fault.what());
        }
    }

    void NoteWhereabouts() {
        const Screen now = ScreenManager::Instance ? ScreenManager::Instance->GetCurrentScreen() : Screen::None;
        const bool isNewScreen = std::exchange(screen, now) != now;
        const auto before = std::exchange(scenes, Scenes::LoadedNames());
        if (isNewScreen || scenes != before) Trace(fmt::format("== {}: {}", fmt::join(scenes, " "), ToString(screen)));
        ledger.tally.screensSeen.set(static_cast<std::size_t>(screen));
        // Compares with the frame before, so a match counts once, when its scene appears, and not
        // in each frame that it lasts.
        if (std::ranges::count(scenes, kMultiplayerMatchScene) > std::ranges::count(before, kMultiplayerMatchScene))
            ++ledger.tally.twoPlayerMatches;
    }

    [[noreturn]] void ReportAndDie(std::string_view fault) {
        std::string controls;
        for (const VisibleNode& node : VisibleNodes()) {
            if (node.control && FindTapPoint(node.name).point) controls += " " + node.name;
        }
        fmt::print(stderr, "{}\n  at {:.3f} s in {}, screen {}, network {}, within reach:{}\n", fault, game.Elapsed(),
                   fmt::join(scenes, " "), observe::ScreenName(), Device::Current().isNetworkReachable ? "on" : "off",
                   controls);
        // The message is printed first, so it is not lost if taking the picture fails.
        if (!options.picture.empty()) game.Run(fmt::format("shot \"{}\"", options.picture));
        std::_Exit(EXIT_FAILURE);
    }

    // Each call uses up a draw. Adding, dropping or moving one changes everything that a seed does
    // afterwards.
    bool Chance(float share) { return random.Value() < share; }

    void Trace(std::string_view what) const {
        if (options.isTracing) fmt::print(stderr, "{:9.3f} {}\n", game.Elapsed(), what);
    }

    const SittingOptions& options;
    Ledger& ledger;
    Playtest game;
    RandomGenerator random;
    // Built from the game and from the generator's first draw, so it must stay declared after
    // both.
    Monkey monkey;
    // Game time at which the escort may be broken off; empty outside an escort.
    std::optional<double> escortEnd;
    std::vector<std::string> scenes;
    Screen screen = Screen::None;
};

}  // namespace

void Sit(const SittingOptions& options, Ledger& ledger) {
    const PlaytestOptions gameOptions{.dataDir = options.dataDir,
                                      .seed = options.seed,
                                      .offline = true,
                                      .startClock = ledger.wallClock,
                                      .frame = kFrames[options.seed % std::size(kFrames)]};
    std::optional<Rival> rival;
    if (options.company == Company::ServerAndRival) {
        PlaytestOptions rivals = gameOptions;
        rivals.dataDir = options.rivalDataDir;
        rivals.profile = "Rival";
        // Other draws than this game's, but the frame length was copied before the seed changed,
        // so both games advance by the same time per step.
        ++rivals.seed;
        rival.emplace([&](std::unique_ptr<Transport> transport) { LookForMatches(rivals, std::move(transport)); });
    }
    {
        Sitting sitting(options, ledger, gameOptions, rival ? &*rival : nullptr);
        const bool isClosed = sitting.Play();
        if (options.isTracing) fmt::print(stderr, "{}\n", isClosed ? "closed" : "killed");
        // Done by hand because _Exit runs no destructors, and he would not be waited for.
        rival.reset();
        // A killed game gets no chance to save or tidy up, yet this is a planned end and counts as
        // success.
        if (!isClosed) std::_Exit(EXIT_SUCCESS);
    }
    // The game was closed at the brace above. Inspect sees no frame after that, so errors from
    // closing are picked up here.
    if (Diagnostics::ErrorCount() > 0) throw std::runtime_error("on closing: " + Diagnostics::TakeErrors().at(0));
}

}  // namespace brix::monkey
