/*
 * Prepares a signed-in player whose account tests can change on disk between runs of the game. The
 * helpers that edit accounts quit the game first and leave it closed; `Return` starts it again and
 * brings it to the dashboard. `Rows` then reads a board from what is visible on the canvas, not
 * from the game's data.
 */
#include "LeagueJourney.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/ui/CanvasQuery.h"
#include "engine/ui/Text.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/leagues/rows/LeaderboardItem.h"
#include "server/gateway/Profile.h"
#include "server/gateway/Referrals.h"
#include "support/SavedGame.h"

namespace brix {

LeagueJourney::LeagueJourney() {
    SaveGameWithMultiplayerOpen(options.dataDir, options.startClock);
    Do(R"(until text "Sign in"
          wait 0.5
          tap "Sign in")");
    GoToDashboard();
    // `Edit` also quits, so a test begins with the game closed and can still set `options`.
    Edit([](server::Account& me) {
        me.set_onboarding_step(static_cast<int>(MvpTutorialStep::Step8));
        me.set_announced_season(0);
        me.set_announced_week(0);
    });
}

server::AccountStore LeagueJourney::Store() const {
    return server::AccountStore(options.dataDir + "/local.server");
}

void LeagueJourney::Edit(const std::function<void(server::Account&)>& change, int rid) {
    Quit();
    server::AccountStore store = Store();
    // `value()` throws if no account has this `rid`.
    server::Account account = store.Find(rid).value();
    change(account);
    store.Save(account);
}

void LeagueJourney::AddRivals(const std::vector<Rival>& rivals) {
    Quit();
    server::AccountStore store = Store();
    auto transaction = store.Begin();
    for (const Rival& rival : rivals) {
        // The next id is asked for after the previous rival was saved, so each gets a new one. The
        // name, device id and referral code must be set per rival too.
        const int rid = store.NextRid();
        server::Account account = server::profile::NewAccount(rid, fmt::format("rival-{}", rid), "device");
        server::profile::SetName(account, rival.name);
        account.set_trophies(rival.trophies);
        account.set_league(rival.league);
        account.set_referral_code(server::referrals::CodeFor(rid));
        store.Save(account);
    }
    transaction.Commit();
}

void LeagueJourney::SetStep(MvpTutorialStep step) {
    Edit([step](server::Account& me) { me.set_onboarding_step(static_cast<int>(step)); });
}

void LeagueJourney::SetTrophies(int trophies) {
    Edit([trophies](server::Account& me) { me.set_trophies(trophies); });
}

void LeagueJourney::FinishFirstQuest() {
    Edit([](server::Account& me) {
        // The first daily quest is made claimable by raising its count to its own target, whatever
        // that is. The account must already have its quests.
        proto::QuestProto& quest = me.mutable_quests()->mutable_dailyquest()->mutable_questlistproto()->at(0);
        quest.set_currentcount(quest.targetcount());
    });
}

std::vector<LeagueJourney::Rival> LeagueJourney::Ladder(int count) {
    std::vector<Rival> rivals;
    // Trophies fall by 10 a place and end at 10: `Ladder(4)` gives 40, 30, 20, 10.
    for (int i = 0; i < count; ++i) rivals.push_back({fmt::format("Rival {}", i + 1), 10 * (count - i)});
    return rivals;
}

void LeagueJourney::Return(double secondsLater) {
    Quit();
    // This must follow `Quit`, which overwrites `startClock` with the time at which the game
    // stopped.
    options.startClock += secondsLater;
    // A new process would start without it.
    GlobalVariables::isLeaderboardLeagueChecked = false;
    GoToDashboard();
}

void LeagueJourney::GoToDashboard() {
    const auto isThere = [] { return observe::SceneName() == kDashboardScene; };
    // The button is tapped only while it can be found, since popups or loading may come first.
    // After 30 further tries the error names the screen that was in the way.
    for (int tries = 0; !Game().WaitUntil(isThere, 1); ++tries) {
        if (tries == 30) throw std::runtime_error("no dashboard; the screen is " + observe::ScreenName());
        if (FindTapPoint("Multiplayer").point) Game().Tap("Multiplayer");
    }
    Do("wait 2");
}

std::vector<std::string> LeagueJourney::Rows(std::string_view board) {
    const Ref<GameObject> root = GameObject::Find(board);
    std::map<std::pair<int, float>, std::string> rows;
    for (const VisibleNode& node : VisibleNodes()) {
        // Each row has one node called `Name`, so a row is counted once.
        if (node.name != "Name" || !node.object->IsBelow(*root)) continue;
        const auto& row = *node.object->GetInParents<LeaderboardItem>();
        // The map sorts the rows into reading order: first by column, in steps of 100 units, then
        // from the top down. Heights 200 and 100 become -200 and -100, so the higher row comes
        // first. Without the rounding, small differences in x would outweigh height.
        rows[{static_cast<int>(node.rect.x) / 100, -row.gameObject->Position().y}] =
            fmt::format("{} {} {}", row.GetRank(), node.text, row.GetTrophies());
    }
    std::vector<std::string> texts;
    for (const auto& [place, text] : rows) texts.push_back(text);
    return texts;
}

}  // namespace brix
