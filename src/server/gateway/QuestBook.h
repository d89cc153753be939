#pragma once

#include <string>
#include <vector>

#include "server/gateway/Calendar.h"
#include "server/storage/AccountStore.h"

namespace brix::server {

/// Deals each account its daily and weekly quests from the quest table, follows their progress and pays for them.
class QuestBook {
public:
    /// Throws std::runtime_error when the table cannot be read.
    explicit QuestBook(const std::string& tablePath);

    /// Deals new quests when the day or the week has changed.
    void Refresh(Account& account, const Calendar& calendar) const;
    /// Replaces today's quests with those of another day of the table.
    void Deal(Account& account, int setId, int dayId) const;
    /// Counts a match towards the streak and takes over the reported progress, if it is on today's quests.
    static void RecordMatch(Account& account, const proto::DailyQuest& reported, const Calendar& calendar);
    static void RecordReferral(Account& account);
    /// Marks a finished quest collected and returns its trophies; nothing when it is unfinished or was collected.
    std::optional<int> Claim(Account& account, const proto::RequestClaimQuest& claim) const;

private:
    struct Definition {
        int number = 0;
        int target = 0;
        int reward = 0;
    };
    using Day = std::vector<Definition>;
    using Set = std::vector<Day>;

    std::vector<Set> sets;
    Definition weekly;
};

}  // namespace brix::server
