/*
 * Runs two games against one server, breaks something at a chosen stage, and checks that neither
 * player is left stuck. A story is a list of incidents played one after another on the same pair
 * of games. For each incident both players are brought to the stage, the mishap strikes, the games
 * must reach an end, and the damage is repaired before both return to the dashboard. Searching for
 * an opponent has a path of its own, because there is no toss yet to tell the players apart. Each
 * story closes with a full match, which shows that nothing harmful was left behind.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "Duel.h"

namespace brix {
namespace {

enum class Mishap { Killed, Minimised, CutOff, ServerDies };
enum class Stage { Search, Toss, Loading, Ball, Break };
using enum Mishap;
using enum Stage;

// Both tables are indexed by the enum values, so their order must follow the declarations above.
constexpr const char* kMishapNames[] = {"Killed", "Minimised", "CutOff", "ServerDies"};
constexpr const char* kStageNames[] = {"Search", "Toss", "Loading", "Ball", "Break"};

/// What brings both players to a stage.
const std::map<Stage, std::vector<std::string_view>> kWayTo = {
    {Toss, {"match until screen PostTossUI", "wait 0.5"}},
    {Loading, {"match until text \"GET READY\"", "wait 2.7"}},
    {Ball, {"match until event EVENT_BOWLER_AT_RELEASE_FRAME"}},
    {Break, {"match until screen InningsChange", "wait 0.5"}},
};

/// The result, the dashboard, and the dashboard with its coach.
constexpr std::string_view kEnds[] = {"GameOver", "DashboardUi", "MultiplayerTutorialUi"};

// In seconds.
constexpr double kPatience = 15;
constexpr double kLongestSearch = 25;

struct Incident {
    Mishap mishap;
    Stage stage;
    /// He chooses to bat first.
    bool strikesTossWinner = true;

    std::string Name() const {
        // A dead server hits both players, and during the search nobody has a side yet, so these
        // names carry none. Examples are BatterCutOffInLoading, BowlerMinimisedInBreak and
        // ServerDiesInToss.
        const bool hasSide = mishap != ServerDies && stage != Search;
        return fmt::format("{}{}In{}", hasSide ? (strikesTossWinner ? "Batter" : "Bowler") : "",
                           kMishapNames[static_cast<int>(mishap)], kStageNames[static_cast<int>(stage)]);
    }
};

using Story = std::vector<Incident>;

void PrintTo(const Incident& incident, std::ostream* out) {
    *out << incident.Name();
}

std::vector<Story> Stories() {
    // The short run packs three incidents into a single story. The long run makes one story of
    // each: 4 mishaps times 5 stages is 20, plus 12 where the other side can be struck as well, 32
    // in all.
    if (!IsLongRun()) return {{{CutOff, Loading}, {Minimised, Break, false}, {ServerDies, Toss}}};
    std::vector<Story> stories;
    for (const Mishap mishap : {Killed, Minimised, CutOff, ServerDies}) {
        for (const Stage stage : {Search, Toss, Loading, Ball, Break}) {
            stories.push_back({{mishap, stage}});
            if (mishap != ServerDies && stage != Search) stories.push_back({{mishap, stage, false}});
        }
    }
    return stories;
}

class Disconnection : public ::testing::TestWithParam<Story>, protected Duel {
protected:
    Disconnection() : Duel({}, 0, IsLongRun() ? 1 : kSharedSpeed) {}

    void Strike(Phone& victim, Mishap mishap) {
        if (mishap == Killed) victim.Kill();
        if (mishap == Minimised) victim.Do({"minimise"});
        if (mishap == CutOff) victim.Line().SetCut(true);
        if (mishap == ServerDies) server.Kill();
    }

    // Undoes exactly what Strike did, so both must be called with the same victim and mishap. The
    // victim does not matter when the server died.
    void Repair(Phone& victim, Mishap mishap) {
        if (mishap == Killed) victim.Restart();
        if (mishap == Minimised) victim.Do({"restore"});
        if (mishap == CutOff) victim.Line().SetCut(false);
        if (mishap == ServerDies) RestartServer();
    }

    /// Runs the games side by side until each shows the result or the dashboard.
    void ExpectAnEnd(std::vector<Phone*> games, const Incident& incident) {
        // The relay's time-out runs on the wall clock, whatever the games' speed.
        const double limit = kPatience * speed;
        constexpr double kLook = 0.25;
        for (double waited = kLook; !games.empty(); waited += kLook) {
            // All waits are begun before the first is finished, so the games advance together.
            // Finishing one before beginning the next would leave the other standing still
            // meanwhile.
            for (Phone* game : games) game->Begin(fmt::format("wait {}", kLook));
            std::erase_if(games, [&](Phone* game) {
                game->Finish();
                const std::string screen = game->Do({"state"})["screen"].String();
                // The time is checked before the screen, so a game past the limit fails even if it
                // has just reached an end. Games that ended earlier have left the list and are no
                // longer advanced.
                if (waited > limit) throw std::runtime_error(game->name + " is still at " + screen);
                if (std::ranges::count(kEnds, screen) == 0) return false;
                fmt::print("ended: {}: {} after {} s\n", incident.Name(), screen, waited);
                return true;
            });
        }
    }

    void InterruptMatch(const Incident& incident) {
        for (const std::string_view command : kWayTo.at(incident.stage)) Together(command);
        // A story may hold several matches, so the latest toss counts.
        const bool ashaWonToss = asha.TakeEvents("EVENT_TOSS_WIN").back().Bool();
        // Asha is struck if she won and the winner is wanted, or if she lost and the loser is
        // wanted. In the two other cases it is Ben.
        Phone& victim = ashaWonToss == incident.strikesTossWinner ? asha : ben;
        Phone& other = &victim == &asha ? ben : asha;

        Strike(victim, incident.mishap);
        // A killed or minimised game cannot be advanced, so at first only the opponent has to
        // reach an end.
        const bool victimRuns = incident.mishap == CutOff || incident.mishap == ServerDies;
        ExpectAnEnd(victimRuns ? std::vector{&victim, &other} : std::vector{&other}, incident);
        Repair(victim, incident.mishap);
        // A restored game still has its old match open and must find its own way out. A killed one
        // starts afresh, and going to the dashboard covers it.
        if (incident.mishap == Minimised) ExpectAnEnd({&victim}, incident);
    }

    /// Ben is struck while he waits for an opponent, so the server may yet offer him to Asha.
    void InterruptSearch(const Incident& incident) {
        GoToDashboard();
        for (Phone* phone : {&ben, &asha}) {
            // Ben goes first and waits two seconds, so that he is already searching when Asha
            // begins.
            phone->Do({"match until screen Matchmaking", phone == &ben ? "wait 2" : "wait 0"});
        }
        Strike(ben, incident.mishap);
        asha.Do({fmt::format("wait {}", kLongestSearch)});
        EXPECT_TRUE(LeavesSearch(asha));
        Repair(ben, incident.mishap);
        // After a restart there is no search left to leave.
        if (incident.mishap == Killed) return;
        ben.Do({fmt::format("wait {}", kLongestSearch)});
        EXPECT_TRUE(LeavesSearch(ben));
    }

    /// By the not-found popup or the back button, unless the popup for a lost server offers its own way out.
    static ::testing::AssertionResult LeavesSearch(Phone& phone) {
        // The popup's button is tried first, and the back button only if it is absent.
        if (!phone.TryTap("\"Go Back\"")) phone.TryTap("Back");
        if (phone.Do({"wait 1", "state"})["screen"].String() != "Matchmaking") return ::testing::AssertionSuccess();
        const std::vector<std::string> texts = phone.Texts();
        // Still being on the search screen is accepted only if the popup with "Play Career" is
        // showing. The visible texts are attached to explain a failure.
        return ::testing::AssertionResult(std::ranges::count(texts, "Play Career") > 0)
               << ::testing::PrintToString(texts);
    }
};

TEST_P(Disconnection, LeavesNobodyWaitingAndTheNextMatchWorks) {
    for (const Incident& incident : GetParam()) {
        SCOPED_TRACE(incident.Name());
        incident.stage == Search ? InterruptSearch(incident) : InterruptMatch(incident);
        GoToDashboard();
    }
    PlayMatch();
}

// A story is named after its first incident. That keeps the names unique, as the long run has one
// incident per story and the short run a single story.
INSTANTIATE_TEST_SUITE_P(TwoPlayers, Disconnection, ::testing::ValuesIn(Stories()),
                         [](const auto& info) { return info.param.front().Name(); });

}  // namespace
}  // namespace brix
