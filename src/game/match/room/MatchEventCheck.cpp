/*
 * Turns a raw room event into a table of typed values, or refuses it. A map gives each known code
 * the role that may send it and the fields it must carry, each with its own check.
 * `CheckMatchEvent` finds the rule, tests the sender, then runs the field checks, and a single
 * failure refuses the whole event. Some limits come from `ScoreTracker`, so its match settings
 * must be in place before scores are checked.
 */
#include "game/match/room/MatchEventCheck.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include "game/batting/bat/BattingStance.h"
#include "game/delivery/tables/DeliveryData.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/BowlerDataType.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {
namespace {

using Code = GameServerClient::EventCodes;
using proto::room::Value;
using Checked = std::optional<Payload>;

constexpr float kLargestNumber = 1e6F;
/// A little beyond what the bowler's buttons give. Outside them a ball cannot be played, or never arrives.
constexpr float kSlowestDelivery = 0.5F;
constexpr float kFastestDelivery = 2;

// The base of most checks: the value must hold exactly type T, so an int sent where a float is due
// is refused, not converted.
template <class T, class Test>
Checked Take(const Value& value, Test test) {
    const T* held = std::get_if<T>(&value);
    return held && test(*held) ? Checked(*held) : std::nullopt;
}

Checked Count(const Value& value, int most) {
    return Take<int>(value, [most](int count) { return count >= 0 && count <= most; });
}

// Tests the number before the cast and returns the enum itself, so receivers must read that enum
// type and not an int. The range has no holes: every number between the first and last member
// passes.
template <auto kFirst, auto kLast>
Checked Member(const Value& value) {
    const int* number = std::get_if<int>(&value);
    if (!number || *number < static_cast<int>(kFirst) || *number > static_cast<int>(kLast)) return std::nullopt;
    return static_cast<decltype(kFirst)>(*number);
}

Checked Flag(const Value& value) {
    return Take<bool>(value, [](bool) { return true; });
}

Checked Number(const Value& value) {
    return Take<float>(value, IsSaneNumber);
}

Checked Speed(const Value& value) {
    // A NaN fails both comparisons and is refused too.
    return Take<float>(value, [](float speed) { return speed >= kSlowestDelivery && speed <= kFastestDelivery; });
}

Checked Vector(const Value& value) {
    const auto* numbers = std::get_if<proto::room::Vec3>(&value);
    // One bad component refuses the whole vector.
    if (!numbers || !std::ranges::all_of(*numbers, IsSaneNumber)) return std::nullopt;
    return std::bit_cast<Vector3>(*numbers);
}

// Only keys of the animation table pass, so a later lookup by this key finds an entry.
Checked Delivery(const Value& value) {
    return Take<std::string>(
        value, [](const std::string& key) { return DeliveryData::deliveryKeyToAnimIndexDictionary.contains(key); });
}

// The wicket is tested apart, as its number need not adjoin the run values. The result stays an
// int.
Checked Outcome(const Value& value) {
    return Take<int>(value,
                     [](int runs) { return (runs >= kOutcomeDot && runs <= kOutcomeSix) || runs == kOutcomeWicket; });
}

Checked BowlerKind(const Value& value) {
    // Takes 0 up to `OffSpin`, so a kind added after it needs a new limit here.
    return Count(value, static_cast<int>(BowlerDataType::OffSpin));
}

int BallsInInnings() {
    return ScoreTracker::maxOvers * ScoreTracker::ballsPerOver;
}

Checked Wickets(const Value& value) {
    return Count(value, ScoreTracker::maxWickets);
}

Checked Balls(const Value& value) {
    return Count(value, BallsInInnings());
}

// The most that can be scored is a six off each ball: 2 overs of 6 balls allow 12 times
// `kOutcomeSix`.
Checked Runs(const Value& value) {
    return Count(value, BallsInInnings() * kOutcomeSix);
}

struct Field {
    const char* key;
    Checked (*check)(const Value&);
};

struct Rule {
    std::optional<EventSender> onlyFrom;  // either role when empty
    std::vector<Field> fields;
};

/// Codes that no game sends have no rule, and are refused.
const std::map<Code, Rule>& Rules() {
    using namespace MatchKeys;
    constexpr auto kBatter = EventSender::BattingOpponent;
    static const std::map<Code, Rule> rules = {
        {Code::START_GAME, {}},
        {Code::READY_DELIVERY, {}},
        {Code::BOWLER_TYPE, {{}, {{kBowlerType, BowlerKind}}}},
        {Code::READY_TOSS_DECISION, {{}, {{kIsBatting, Flag}, {kIsBowling, Flag}, {kBowlerType, BowlerKind}}}},
        {Code::BOWLING_INPUT_DATA, {EventSender::BowlingOpponent, {{kDeliveryKey, Delivery}, {kDeliverySpeed, Speed}}}},
        {Code::BOTH_READY_DELIVERY, {kBatter, {{kWickets, Wickets}, {kRuns, Runs}, {kBalls, Balls}}}},
        {Code::BALL3_DATA,
         {kBatter,
          {{kForce, Number},
           {kDirection, Vector},
           {kContactPoint, Vector},
           {kContactQuality, Member<ContactQuality::Contact_Quality_0, ContactQuality::Contact_Quality_2>}}}},
        {Code::OUTCOME_UPDATE, {kBatter, {{kOutcome, Outcome}}}},
        {Code::INPUT_UPDATE,
         {kBatter, {{kShotType, Member<ShotType::None, ShotType::CutDrives>}, {kInputState, Flag}}}},
        {Code::BATTING_STANCE, {kBatter, {{kStance, Member<BattingStance::BackFoot, BattingStance::FrontFoot>}}}},
        {Code::STUMP_COLLISION,
         {kBatter, {{kStump, Member<StumpsCollisionType::None, StumpsCollisionType::OffStump>}}}},
        {Code::FIXED_JOYSTICK_UP, {kBatter}},
        {Code::FIXED_JOYSTICK_DOWN, {kBatter}},
    };
    return rules;
}

Checked CheckField(const Value& payload, const Field& field) {
    const auto* table = std::get_if<proto::room::Table>(&payload);
    if (!table) return std::nullopt;
    // Should a key appear twice, the first entry counts.
    const auto entry = std::ranges::find(*table, field.key, &proto::room::Entry::key);
    return entry == table->end() ? std::nullopt : field.check(entry->value);
}

}  // namespace

bool IsSaneNumber(float value) {
    // Also false for NaN and the infinities, as neither compares as within the limit.
    return std::abs(value) <= kLargestNumber;
}

std::optional<Payload> CheckMatchEvent(int code, const Value& payload, EventSender sender) {
    const auto found = Rules().find(static_cast<Code>(code));
    if (found == Rules().end()) return std::nullopt;
    const Rule& rule = found->second;
    // A rule without a role compares the sender with itself and so lets both roles through. The
    // phone's own events skip the role test, but their fields are still checked below.
    if (sender != EventSender::Self && sender != rule.onlyFrom.value_or(sender)) return std::nullopt;

    PayloadTable values;
    for (const Field& field : rule.fields) {
        Checked value = CheckField(payload, field);
        if (!value) return std::nullopt;
        // Copies only the fields named in the rule, so extra keys from the sender go no further.
        values.Set(field.key, std::move(*value));
    }
    return Payload(std::move(values));
}

}  // namespace brix
