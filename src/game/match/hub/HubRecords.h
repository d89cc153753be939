#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

/// The records of the match hub. Each travels as a MessagePack array of its `Fields`, in that order.
namespace brix::hub {

using Bytes = std::vector<std::uint8_t>;
using Text = std::optional<std::string>;

/// The result of a call that returns nothing.
struct Nil {};

struct RemainingTime {
    Text userId;
    std::int64_t Time = 0;

    auto Fields() { return std::tie(userId, Time); }
};

struct MessageRequest {
    std::int32_t EventId = 0;
    Text UserId;
    Text RoomId;
    std::optional<Bytes> MessageByte;
    Text MessageString;
    bool Status = false;
    std::int64_t RemainingTimeoutUser = 0;
    std::int64_t RemainingTimeOpponent = 0;

    auto Fields() {
        return std::tie(EventId, UserId, RoomId, MessageByte, MessageString, Status, RemainingTimeoutUser,
                        RemainingTimeOpponent);
    }
};

struct MessageResponse {
    std::int32_t EventId = 0;
    Text UserId;
    std::optional<Bytes> MessageByte;
    Text MessageString;
    bool Status = false;
    std::optional<std::vector<hub::RemainingTime>> RemainingTime;

    auto Fields() { return std::tie(EventId, UserId, MessageByte, MessageString, Status, RemainingTime); }
};

struct MessageTest {
    Text EventId;
    Text UserId;
    Text RoomId;

    auto Fields() { return std::tie(EventId, UserId, RoomId); }
};

/// One call, response or broadcast on the hub's stream.
struct HubFrame {
    std::int32_t callId = 0;  ///< pairs a response with its call; 0 for a broadcast, or a call that wants no response
    std::int32_t methodId = 0;
    Bytes body;  ///< the encoded argument or result
    Text error;  ///< in a response, why the call failed

    auto Fields() { return std::tie(callId, methodId, body, error); }
};

/// The numbers that go in `EventId`.
struct GameEvents {
    static constexpr int FIRST_TIME_JOIN_GAMES = 1;
    static constexpr int JOIN_GAMES = 2;
    static constexpr int LEAVE_GAMES = 3;
    static constexpr int READY_DELIVERY = 4;
    static constexpr int BOTH_READY_DELIVERY = 5;
    static constexpr int GAME_STATE = 6;
    static constexpr int DELIVERY_SELECTED = 7;
    static constexpr int SHOT_SELECTED = 8;
    static constexpr int DELIVERY_OUTCOME = 9;
    static constexpr int MATCH_COMPLETE = 10;
    static constexpr int SELF_READY_DELIVERY = 11;
    static constexpr int SELF_GAME_STATE = 12;
    static constexpr int MATCH_COMPLETE_SPECIAL = 13;
    static constexpr int UPDATE_POSITION = 14;
    static constexpr int REMATCH = 15;
    static constexpr int REMATCH_CONFORMATION = 16;
    static constexpr int CONNECT_REMATCH = 17;
    static constexpr int CONNECTED_REMATCH = 18;
    static constexpr int REJECT_REMATCH = 19;
    static constexpr int EMOJI_CHAT = 100;
};

}  // namespace brix::hub
