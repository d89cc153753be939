/*
 * Builds new accounts and applies what a player's game sends to the stored account, checking it
 * first. Bad input either ends in a Refusal thrown through Require, is brought into range, or is
 * passed over. The functions change only the Account they are given and leave saving it to the
 * caller. A Refusal can come after some fields were already assigned, so the caller must then
 * discard the object. The statistics run through one table, kCounters, which NewAccount,
 * SetStatistics and ResetSeasonStatistics share, and IsPlayableField demands as many fielders as
 * kFirstField places.
 */
#include "server/gateway/Profile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

#include "proto/GatewayIds.h"
#include "server/gateway/Refusal.h"

namespace brix::server::profile {
namespace {

constexpr std::size_t kMaxIdBytes = 256;
constexpr std::size_t kMaxNameBytes = 64;
constexpr int kLevels = 50;
constexpr int kMaxStars = 3;
constexpr int kLastOnboardingStep = 7;
constexpr int kTeamSize = 8;
constexpr int kKeeper = 1;
constexpr int kFieldSlots = 18;

struct Placement {
    const char* fielder;
    const char* slot;
    const char* distance;
};

/// Three in the inner ring, three on the boundary.
constexpr Placement kFirstField[] = {{"8", "2", "0.45"}, {"7", "3", "0.45"}, {"6", "5", "0.45"},
                                     {"5", "6", "0.83"}, {"4", "9", "0.83"}, {"3", "10", "0.85"}};

using Stats = proto::ProtoRespPlayerStats;

// Pointers to the protobuf accessors of one statistic, lifetime and season. A statistic added to
// the table below is at once initialised, updated and reset along with the others; calling through
// a pointer yields the text to read or write.
struct Counter {
    std::string* (Stats::*lifetime)();
    std::string* (Stats::*season)();
};

constexpr Counter kCounters[] = {
    {&Stats::mutable_batting_runs, &Stats::mutable_season_batting_runs},
    {&Stats::mutable_batting_sixcount, &Stats::mutable_season_batting_sixcount},
    {&Stats::mutable_batting_fourcount, &Stats::mutable_season_batting_fourcount},
    {&Stats::mutable_batting_boundarycount, &Stats::mutable_season_batting_boundarycount},
    {&Stats::mutable_batting_oneruncount, &Stats::mutable_season_batting_oneruncount},
    {&Stats::mutable_batting_wicketscount, &Stats::mutable_season_batting_wicketscount},
    {&Stats::mutable_bowling_runs, &Stats::mutable_season_bowling_runs},
    {&Stats::mutable_matches_completed, &Stats::mutable_season_matches_completed},
    {&Stats::mutable_matches_win, &Stats::mutable_season_matches_win},
    {&Stats::mutable_matches_loss, &Stats::mutable_season_matches_loss},
    {&Stats::mutable_tosswin, &Stats::mutable_seasontosswin},
    {&Stats::mutable_tossloss, &Stats::mutable_seasontossloss},
};

/// The non-negative number that the whole text spells.
std::optional<int> ToCount(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12a" leaves end short of the
    // text's end. Empty text, a leading space or plus sign, and a number too large for an int fail
    // too.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Replaces the stored list instead of merging into it: levels that the upload omits lose their
// stars. The result has each level at most once, in order of id, and leaves out those without
// stars.
void SetLevels(proto::OfflineGameProgress& stored, const proto::OfflineGameProgress& sent) {
    std::array<int, kLevels> stars{};
    for (const proto::LevelInfo& level : sent.levelinfo()) {
        Require(level.id() >= 0 && level.id() < kLevels, "No such level");
        // The lower bound is the best star count so far, so a level sent twice keeps its better
        // result: 2 then 1 stays 2, while 7 becomes 3 and -1 becomes 0.
        stars[level.id()] = std::clamp(level.star(), stars[level.id()], kMaxStars);
    }
    stored.set_highestunlockedlevel(std::clamp(sent.highestunlockedlevel(), 0, kLevels - 1));
    stored.clear_levelinfo();
    for (int id = 0; id < kLevels; ++id) {
        if (stars[id] == 0) continue;
        proto::LevelInfo& level = *stored.add_levelinfo();
        level.set_id(id);
        level.set_star(stars[id]);
    }
}

}  // namespace

Account NewAccount(int rid, const std::string& playerId, const std::string& deviceId) {
    Require(!playerId.empty() && playerId.size() <= kMaxIdBytes && deviceId.size() <= kMaxIdBytes, "Not a player id");
    Account account;
    account.set_rid(rid);
    account.set_player_id(playerId);
    account.set_device_id(deviceId);
    // Set directly, since SetName would count it as a change of name.
    account.mutable_user()->set_name("Player " + std::to_string(rid));
    account.add_jerseys(0);
    account.set_announced_season(-1);
    account.set_announced_week(-1);

    proto::ProtoTeamConf& team = *account.mutable_team();
    team.set_ver(1);
    team.set_wkpid(kKeeper);
    // Ids 1 to 8 include the keeper once, as SetTeam demands; the field below uses 8 down to 3.
    for (int id = 1; id <= kTeamSize; ++id) team.add_tmchar(id);
    for (const Placement& placement : kFirstField) {
        proto::FieldType& fielder = *team.add_field();
        fielder.set_id(placement.fielder);
        fielder.set_p(placement.slot);
        fielder.set_d(placement.distance);
    }

    // The counters are text, and an untouched field would read as empty instead of "0".
    for (const Counter& counter : kCounters) *(account.mutable_stats()->*counter.lifetime)() = "0";
    ResetSeasonStatistics(account);
    return account;
}

void SetName(Account& account, const std::string& name) {
    Require(!name.empty() && name.size() <= kMaxNameBytes, "Not a name");
    proto::ProtoUserInfo& user = *account.mutable_user();
    if (name == user.name()) return;
    user.set_name(name);
    user.set_numberoftimenamemodified(user.numberoftimenamemodified() + 1);
}

void SetCountry(Account& account, const std::string& country) {
    // These bytes did not pass the protobuf parser, and a stored text that is not UTF-8 could not be read again.
    const bool printable = std::ranges::all_of(country, [](char letter) { return letter >= ' ' && letter <= '~'; });
    Require(printable && !country.empty() && country.size() <= kMaxNameBytes, "Not a country");
    account.mutable_user()->set_country(country);
}

bool IsPlayableField(const google::protobuf::RepeatedPtrField<proto::FieldType>& field) {
    std::set<int> slots;
    for (const proto::FieldType& fielder : field) {
        // Slots are compared as numbers, so "2" and "02" collide. A duplicate ends the check here,
        // which makes the set's size below equal to the number of fielders.
        const auto slot = ToCount(fielder.p());
        if (!slot || *slot >= kFieldSlots || !slots.insert(*slot).second) return false;
    }
    return slots.size() == std::size(kFirstField);
}

void SetTeam(Account& account, const proto::TeamConf& team) {
    Require(team.tmchar_size() == kTeamSize && std::ranges::count(team.tmchar(), team.wkpid()) == 1, "Not a team");
    Require(IsPlayableField(team.field()), "Not a field");
    // The two message types differ, so the fields cross over by number on the wire.
    // ParseFromString clears the stored team first, which makes this a replacement, not a merge.
    account.mutable_team()->ParseFromString(team.SerializeAsString());
}

void SetOnboardingStep(Account& account, int step) {
    Require(step >= 0 && step <= kLastOnboardingStep, "No such step");
    // A game that has not signed in yet does not know how far its player has come.
    account.set_onboarding_step(std::max(account.onboarding_step(), step));
}

void SetProgress(Account& account, const proto::RequestUpdateGameProgress& upload) {
    using enum ProgressUpdateMode;
    const auto mode = static_cast<ProgressUpdateMode>(upload.updatemode());
    Require(mode >= ALL && mode <= ONBOARING, "No such mode");
    // Only ALL insists on the message. In the other modes a missing one reads as defaults, so COIN
    // then stores 0.
    Require(mode != ALL || upload.has_offlinegameprogress(), "No progress");

    const proto::OfflineGameProgress& sent = upload.offlinegameprogress();
    proto::OfflineGameProgress& stored = *account.mutable_progress();
    if (mode == ALL || mode == COIN) stored.set_coins(std::max<std::int64_t>(sent.coins(), 0));
    if (mode == ALL || mode == ENERGY) stored.set_energy(std::max(sent.energy(), 0));
    if (mode == ALL || mode == LEVELS) SetLevels(stored, sent);
    if (mode == ALL || mode == ONBOARING) {
        stored.set_battingonboardingdone(sent.battingonboardingdone());
        stored.set_onboardingwelcomepack(sent.onboardingwelcomepack());
    }
}

void SetStatistics(Account& account, const proto::ProtoUpdatePlayerStats& reported) {
    Stats sent;  // the same on the wire
    sent.ParseFromString(reported.SerializeAsString());
    for (const Counter& counter : kCounters) {
        for (const auto field : {counter.lifetime, counter.season}) {
            // Written back from the number, so "007" is stored as "7".
            if (const auto count = ToCount(*(sent.*field)())) {
                *(account.mutable_stats()->*field)() = std::to_string(*count);
            }
        }
    }
}

void ResetSeasonStatistics(Account& account) {
    for (const Counter& counter : kCounters) *(account.mutable_stats()->*counter.season)() = "0";
}

}  // namespace brix::server::profile
