/*
 * Runs account requests, each in one store transaction: settle the leagues, dispatch, commit.
 * Checking an account and signing in work without one; other requests load the sender's account,
 * bring its quests up to date and let a handler change that copy, which is saved at the end if it
 * differs. Run sets the calendar that the handlers read, so they must be reached through it. A
 * handler saves for itself where a later step reads the store or where it changes a second
 * account.
 */
#include "server/gateway/Operations.h"

#include "proto/GatewayIds.h"
#include "server/gateway/Profile.h"
#include "server/gateway/Referrals.h"

namespace brix::server {
namespace {

proto::GatewayResponse Bytes(const google::protobuf::MessageLite& record) {
    proto::GatewayResponse reply;
    reply.set_message(record.SerializeAsString());
    return reply;
}

proto::GatewayResponse Text(const std::string& text) {
    proto::GatewayResponse reply;
    reply.set_messagestring(text);
    return reply;
}

proto::ProtoInventoryItems InventoryOf(const Account& account) {
    proto::ProtoInventoryItems inventory;
    proto::ProtoPurchasingItem& jerseys = *inventory.mutable_purchasingitem()->mutable_jersey();
    *jerseys.mutable_id() = account.jerseys();
    // The newest jersey counts as the selected one, as on the leaderboard. The list must not be
    // empty.
    jerseys.set_selectedid(std::to_string(*account.jerseys().rbegin()));
    return inventory;
}

}  // namespace

Operations::Operations(const std::string& dataDir, const std::string& questTable, std::int64_t now)
    : quests(questTable), store(dataDir) {
    // Settles the weeks that ended while the server was not running, before any request arrives.
    auto transaction = store.Begin();
    leagues.AdvanceTo(now);
    transaction.Commit();
}

proto::GatewayResponse Operations::Run(const proto::GatewayRequest& request, std::int64_t now) {
    auto transaction = store.Begin();
    calendar = leagues.AdvanceTo(now);
    // An exception from here skips the commit, so a refused request does not commit half of its
    // changes.
    Reply reply = Dispatch(request);
    transaction.Commit();
    return reply;
}

// Returns a copy, so changes last only if it is saved. The gateway also calls this directly for
// matchmaking, outside Run.
Account Operations::SenderOf(const proto::GatewayRequest& request) {
    auto account = store.Find(request.relationshipid());
    Require(account.has_value(), "Not signed in");
    return *account;
}

Operations::Reply Operations::Dispatch(const proto::GatewayRequest& request) {
    const auto event = static_cast<ApiEventID>(request.eventid());
    // These two events are handled before the sender is looked up, because a new player has no
    // account yet.
    if (event == ApiEventID::CHECK_ACOUNT_EXIST_NEW) {
        return CheckAccount(PayloadOf<proto::ProtoRequestAccountExist>(request));
    }
    if (event == ApiEventID::AUTH) return Authenticate(PayloadOf<proto::ProtoRequestAuth>(request));

    Account account = SenderOf(request);
    // Taken before the quests are refreshed, so that newly dealt quests also count as a change and
    // are saved, even when the request itself only reads.
    const std::string before = account.SerializeAsString();
    quests.Refresh(account, calendar);
    Reply reply = DispatchFor(account, request);
    if (account.SerializeAsString() != before) store.Save(account);
    return reply;
}

// Cases that return build their own reply; those that break have changed the account and share the
// "Saved" at the end. Neither kind needs to save the sender, which Dispatch does.
Operations::Reply Operations::DispatchFor(Account& account, const proto::GatewayRequest& request) {
    using enum ApiEventID;
    using namespace proto;
    switch (static_cast<ApiEventID>(request.eventid())) {
        case MIGRATION: return Text("0");
        case PLAYER_INFORMATION: return PlayerInformation(account);
        case INVENTORY_ITEMS: return Bytes(InventoryOf(account));
        case REQUEST_GAME_OVER: return GameOver(account, PayloadOf<RequestGameOver>(request));
        case CLAIM_QUEST_INFO: return ClaimQuest(account, PayloadOf<RequestClaimQuest>(request));
        case LEADERBOARD: return Leaderboard(account, PayloadOf<ProtoRequestLeaderboardInfo>(request));
        case REQUEST_TOP_10_LEADERBOARD: return Bytes(leagues.TopTen());
        case VERIFY_REFFERRALCODE:
            return RedeemReferral(account, PayloadOf<RequestVerifyReferralCode>(request).referralcode());
        case UPDATE_NAME: profile::SetName(account, PayloadOf<NameRequest>(request).name()); break;
        // The country is the raw message text, not a nested record as in the neighbouring cases.
        case UPDATE_COUNTRY: profile::SetCountry(account, request.message()); break;
        case UPDATE_TEAM_CONFIGURATION:
            profile::SetTeam(account, PayloadOf<UpdateTeamConfigurationRequestProto>(request).teamconf());
            break;
        case REQUEST_UPDATE_MVP_ONBOARDING:
            profile::SetOnboardingStep(account, PayloadOf<OnboardingInfo>(request).mvponboardingcompletedid());
            break;
        case REQUEST_SYNC_OFFLINE_PROGRESS:
            profile::SetProgress(account, PayloadOf<RequestUpdateGameProgress>(request));
            break;
        case REQUEST_ADD_TROPHIES: Leagues::AddTrophies(account, PayloadOf<TrophyRequest>(request).trophy()); break;
        case REQUEST_UPDATE_QUEST_FOR_QA: {
            const auto day = PayloadOf<RequestUpdateQuestInfo>(request);
            quests.Deal(account, day.setid(), day.dayid());
            break;
        }
        default: throw Refusal("Unknown operation");
    }
    return Text("Saved");
}

// The ids and the e-mail go back as they came: a game that is told another player id replaces its saved progress.
Operations::Reply Operations::CheckAccount(const proto::ProtoRequestAccountExist& check) {
    Require(!check.playerid().empty(), "Not a player id");
    proto::ProtoResponseAccountExist reply;
    reply.set_playerid(check.playerid());
    reply.set_deviceid(check.deviceid());
    reply.set_emailid(check.emailid());
    const auto account = store.FindByPlayerId(check.playerid());
    reply.set_isexist(account.has_value());
    // Depends on the id the client sent, not on the lookup, so it can be true for an account that
    // exists.
    reply.set_isfreshinstall(check.rid() == 0);
    if (account) {
        reply.set_rid(account->rid());
        reply.set_isdeviceaccountexist(account->device_id() == check.deviceid());
        reply.set_isplayerinformationmigrationdone(true);
        reply.mutable_onboardinginfo()->set_mvponboardingcompletedid(account->onboarding_step());
        *reply.mutable_offlinegameprogress() = account->progress();
    }
    return Bytes(reply);
}

// The first sign-in with a player id creates the account, and later ones find it. The device id is
// stored at creation only; afterwards the reply merely echoes what the client sent.
Operations::Reply Operations::Authenticate(const proto::ProtoRequestAuth& credentials) {
    auto account = store.FindByPlayerId(credentials.playerid());
    if (!account) {
        account = profile::NewAccount(store.NextRid(), credentials.playerid(), credentials.deviceid());
        // The code is derived from the account's number, so the number has to be assigned first.
        account->set_referral_code(referrals::CodeFor(account->rid()));
        store.Save(*account);
    }
    proto::protoResponseAuth reply;
    reply.set_rid(account->rid());
    reply.set_playerid(credentials.playerid());
    reply.set_deviceid(credentials.deviceid());
    reply.set_mailid(credentials.emailid());
    return Bytes(reply);
}

Operations::Reply Operations::PlayerInformation(Account& account) {
    proto::ProtoPlayerInformationResponse reply;
    reply.set_currentservertime(std::to_string(calendar.now));
    reply.set_trophies(account.trophies());
    reply.set_highesttrophy(account.highest_trophies());
    reply.mutable_resources()->set_coins(account.progress().coins());
    *reply.mutable_userinfo() = account.user();
    *reply.mutable_teamconf() = account.team();
    *reply.mutable_playerstats() = account.stats();
    *reply.mutable_questinfo() = account.quests();
    reply.set_refferalcode(account.referral_code());
    reply.set_refferalcodestats(referrals::StatisticsJson(account));
    reply.set_oldrefferalcodestats(reply.refferalcodestats());
    *reply.mutable_protobigleaderboardinfo() = leagues.Board(account.league(), account);
    // Changes the account by marking the week as announced and clearing the reward. Dispatch
    // notices the difference and saves it, so the next request does not bring the same reward
    // again.
    Leagues::Announce(account, calendar, reply);
    return Bytes(reply);
}

Operations::Reply Operations::GameOver(Account& account, const proto::RequestGameOver& report) {
    // Zero bytes parse as a valid protobuf record with default values, so an empty report has to
    // be caught here.
    Require(report.ByteSizeLong() > 0, "The report is empty");
    profile::SetStatistics(account, report.protoupdateplayerstats());
    QuestBook::RecordMatch(account, report.prototquestinfo().dailyquest(), calendar);
    Leagues::RecordMatch(account, calendar);
    Leagues::AddTrophies(account, report.rewardtrophy());
    // The board below takes its ranks from the store, so the new trophies must be saved first;
    // otherwise the rank would be the one from before the match.
    store.Save(account);

    proto::ResponseGameOver reply;
    *reply.mutable_protorespplayerstats() = account.stats();
    *reply.mutable_prototquestinfo() = account.quests();
    reply.set_totaltrophies(account.trophies());
    *reply.mutable_leaderboardinfo() = leagues.Board(account.league(), account);
    return Bytes(reply);
}

Operations::Reply Operations::ClaimQuest(Account& account, const proto::RequestClaimQuest& claim) {
    const auto trophies = quests.Claim(account, claim);
    // A failed claim adds 0 trophies. Success is judged by whether there is a value, so a quest
    // worth 0 trophies still counts as claimed.
    Leagues::AddTrophies(account, trophies.value_or(0));
    proto::ResponseClaimQuest reply;
    reply.set_isclaimquestsuccessfull(trophies.has_value());
    *reply.mutable_prototquestinfo() = account.quests();
    return Bytes(reply);
}

Operations::Reply Operations::Leaderboard(const Account& account, const proto::ProtoRequestLeaderboardInfo& query) {
    // The game takes its trophy total from the own row of this board, even if the player has since been promoted.
    if (query.ismyleague()) return Bytes(leagues.Board(account.league(), account));
    for (int league = 0; league < Leagues::kCount; ++league) {
        // Compared as text, so no number has to be parsed: "0" to "3" match, while "03" or "4" end
        // in the refusal.
        if (query.leagueid() == std::to_string(league)) return Bytes(leagues.Board(league, account));
    }
    throw Refusal("No such league");
}

Operations::Reply Operations::RedeemReferral(Account& account, const std::string& code) {
    Account referrer = referrals::Redeem(store, account, code, calendar.now);
    // Dispatch has refreshed just the sender's quests. The referrer's may date from an earlier
    // day, so they are brought up to date before the referral is recorded.
    quests.Refresh(referrer, calendar);
    QuestBook::RecordReferral(referrer);
    // The referrer needs a save of its own, since Dispatch saves only the sender.
    store.Save(referrer);
    return Text("Referral code accepted");
}

}  // namespace brix::server
