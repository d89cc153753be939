#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Journey.h"
#include "game/backend/progress/ModeProgressionContainer.h"
#include "server/storage/AccountStore.h"

namespace brix {

/// A player who has won level 8 and has an account. Between runs of the game, a test writes the story so far, rivals
/// included, into the server's records.
class LeagueJourney : public Journey {
protected:
    static constexpr double kWeek = 7 * 24 * 3600;
    static constexpr int kMyRid = 1;

    struct Rival {
        std::string name;
        int trophies = 0;
        int league = 0;
    };

    LeagueJourney();

    /// The server's records, as it has committed them.
    server::AccountStore Store() const;
    server::Account Me() const { return Store().Find(kMyRid).value(); }
    /// These two quit the game first.
    void Edit(const std::function<void(server::Account&)>& change, int rid = kMyRid);
    void AddRivals(const std::vector<Rival>& rivals);
    void SetStep(MvpTutorialStep step);
    void SetTrophies(int trophies);
    void FinishFirstQuest();
    /// "Rival 1" and so on, with 10 trophies for the last, 20 for the one before...
    static std::vector<Rival> Ladder(int count);

    /// Starts the game anew, `secondsLater`, and goes to the dashboard.
    void Return(double secondsLater = 0);
    /// The rows of a board that can be seen, from the top, as "rank name trophies".
    static std::vector<std::string> Rows(std::string_view board);

private:
    void GoToDashboard();
};

}  // namespace brix
