/*
 * Loads the quest table once and from then on keeps what changes in the account: the quests dealt,
 * their counts, whether they were collected, and the streak. Refresh has to come first, because
 * RecordMatch, RecordReferral and Claim work on the lists that it dealt, and the first and last of
 * them on the streak that it set. Rewards stay in the table, so Claim finds a daily one again
 * through the set and day ids that Deal stored. Saving the account is left to the caller.
 */
#include "server/gateway/QuestBook.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "server/gateway/Refusal.h"

namespace brix::server {
namespace {

constexpr std::size_t kQuestsInDay = 4;
constexpr int kMaxStreak = 5;

using QuestList = google::protobuf::RepeatedPtrField<proto::QuestProto>;

proto::QuestProto* FindQuest(QuestList& list, int number) {
    const auto found = std::ranges::find(list, number, &proto::QuestProto::questnumber);
    return found == list.end() ? nullptr : &*found;
}

// Accepts null, so the result of FindQuest can be passed straight in. Setting the flag makes a
// second claim fail.
bool Collect(proto::QuestProto* quest) {
    if (!quest || quest->isrewardcollected() || quest->currentcount() < quest->targetcount()) return false;
    quest->set_isrewardcollected(true);
    return true;
}

// Must run before RecordMatch overwrites last_match_day. After a match yesterday a streak of 3
// becomes 4 and one of 5 stays 5; a day without a match brings it back to 1.
int StreakOn(std::int64_t dayStart, const Account& account) {
    if (account.last_match_day() != dayStart - Calendar::kDay) return 1;
    return std::min(account.quests().lasttimeplayeddailystreak() + 1, kMaxStreak);
}

}  // namespace

// The function-level try also turns a Refusal from Require, which is a runtime_error, into the
// error that names the table.
QuestBook::QuestBook(const std::string& tablePath) try {
    const auto read = [](const nlohmann::json& quest) {
        return Definition{quest.at("questNumber"), quest.at("TargetCount"), quest.at("RewardPoints")};
    };
    const auto table = nlohmann::json::parse(std::ifstream(tablePath));
    weekly = read(table.at("weeklyQuest"));
    for (const auto& setEntry : table.at("questDataSet")) {
        Set& set = sets.emplace_back();
        for (const auto& dayEntry : setEntry.at("dailyQuestData")) {
            Day& day = set.emplace_back();
            for (const auto& quest : dayEntry.at("questData")) day.push_back(read(quest));
            Require(day.size() == kQuestsInDay, "a day needs four quests");
        }
        Require(set.size() == Calendar::kDaysInWeek, "a set needs seven days");
    }
    Require(!sets.empty(), "there are no sets");
} catch (const std::exception& error) {
    throw std::runtime_error("Cannot read the quest table " + tablePath + ": " + error.what());
}

void QuestBook::Refresh(Account& account, const Calendar& calendar) const {
    proto::PrototQuestInfo& quests = *account.mutable_quests();
    // The stored start time tells which day was dealt. While it matches, the daily part is not
    // touched, so progress and streak survive further requests that day.
    if (const auto start = calendar.DayStart(); quests.dailyquest().dailystarttime() != std::to_string(start)) {
        quests.mutable_dailyquest()->set_dailystarttime(std::to_string(start));
        quests.mutable_dailyquest()->set_dailyendtime(std::to_string(start + Calendar::kDay));
        quests.set_dailystreak(StreakOn(start, account));
        // The table repeats: with 3 sets, week 7 takes set 1, and day 16 takes day 2.
        Deal(account, calendar.Week() % std::ssize(sets), calendar.Day() % Calendar::kDaysInWeek);
    }
    if (const auto start = calendar.WeekStart(); quests.weeklyquest().weeklystarttime() != std::to_string(start)) {
        proto::WeeklyQuest& week = *quests.mutable_weeklyquest();
        week.set_weeklystarttime(std::to_string(start));
        week.set_weeklyendtime(std::to_string(start + Calendar::kWeek));
        week.clear_questlistproto();
        proto::QuestProto& quest = *week.add_questlistproto();
        quest.set_questnumber(weekly.number);
        quest.set_targetcount(weekly.target);
    }
}

void QuestBook::Deal(Account& account, int setId, int dayId) const {
    Require(setId >= 0 && setId < std::ssize(sets) && dayId >= 0 && dayId < Calendar::kDaysInWeek, "No such day");
    proto::DailyQuest& day = *account.mutable_quests()->mutable_dailyquest();
    day.set_setid(setId);
    day.set_dayid(dayId);
    day.clear_questlistproto();
    for (const Definition& definition : sets[setId][dayId]) {
        proto::QuestProto& quest = *day.add_questlistproto();
        quest.set_questnumber(definition.number);
        quest.set_targetcount(definition.target);
    }
}

void QuestBook::RecordMatch(Account& account, const proto::DailyQuest& reported, const Calendar& calendar) {
    proto::PrototQuestInfo& quests = *account.mutable_quests();
    account.set_last_match_day(calendar.DayStart());
    // StreakOn builds on this tomorrow. A second match on the same day writes the same value, so a
    // day counts once.
    quests.set_lasttimeplayeddailystreak(quests.dailystreak());
    quests.set_lasttimeplayedquesttimelineid(std::to_string(calendar.Day()));

    // Numbers are unique in the table, so a report on yesterday's quests matches none. Only a claim collects a quest:
    // one whose claim was lost on the way can be claimed again.
    for (const proto::QuestProto& sent : reported.questlistproto()) {
        auto* quest = FindQuest(*quests.mutable_dailyquest()->mutable_questlistproto(), sent.questnumber());
        if (!quest || quest->isrewardcollected()) continue;
        // The report is taken as a total, not an increase: for a target of 5, 7 is stored as 5,
        // and a negative count as 0.
        quest->set_currentcount(std::clamp(sent.currentcount(), 0, quest->targetcount()));
    }
}

void QuestBook::RecordReferral(Account& account) {
    for (proto::QuestProto& quest : *account.mutable_quests()->mutable_weeklyquest()->mutable_questlistproto()) {
        quest.set_currentcount(std::min(quest.currentcount() + 1, quest.targetcount()));
    }
}

std::optional<int> QuestBook::Claim(Account& account, const proto::RequestClaimQuest& claim) const {
    proto::PrototQuestInfo& quests = *account.mutable_quests();
    if (claim.isitweeklyquest()) {
        // The table has a single weekly quest, so the number in the claim is not looked at.
        if (!Collect(FindQuest(*quests.mutable_weeklyquest()->mutable_questlistproto(), weekly.number))) return {};
        return weekly.reward;
    }
    proto::DailyQuest& day = *quests.mutable_dailyquest();
    for (const Definition& definition : sets.at(day.setid()).at(day.dayid())) {
        if (definition.number != claim.questnumber()) continue;
        if (Collect(FindQuest(*day.mutable_questlistproto(), definition.number))) {
            // The streak multiplies the reward: 10 points on a streak of 3 pay 30, and the cap on
            // the streak limits this to five times.
            return definition.reward * quests.dailystreak();
        }
    }
    return {};
}

}  // namespace brix::server
