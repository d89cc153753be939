#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

/// What a game and the room relay say to each other. On the wire a message is one MessagePack array: its position in
/// `Message`, then its fields in order.
namespace brix::proto::room {

using Vec2 = std::array<float, 2>;
using Vec3 = std::array<float, 3>;
using Quat = std::array<float, 4>;  ///< x, y, z, w

struct Entry;
using Table = std::vector<Entry>;

/// A value of an event or a stream. It arrives with the type that it was sent with.
using Value = std::variant<std::monostate, bool, std::int32_t, float, std::string, Vec2, Vec3, Quat, Table>;

struct Entry {
    std::string key;
    Value value;

    bool operator==(const Entry&) const = default;
};

/// Numbers the players of a room from 1.
using PlayerId = std::int32_t;
inline constexpr PlayerId kNobody = 0;

/// Either side gives the link up after hearing nothing for this long.
inline constexpr double kSilenceSeconds = 10;

// From a game.

struct Connect {
    auto Fields() { return std::tie(); }
};

struct Join {
    std::string room;
    auto Fields() { return std::tie(room); }
};

struct Raise {
    std::int32_t code = 0;
    bool toAll = false;  ///< the sender too
    Value payload;
    auto Fields() { return std::tie(code, toAll, payload); }
};

struct HandOver {
    PlayerId master = kNobody;
    auto Fields() { return std::tie(master); }
};

struct Stream {
    std::int32_t view = 0;
    std::vector<Value> values;
    auto Fields() { return std::tie(view, values); }
};

struct Ping {
    std::int64_t sentAt = 0;  ///< milliseconds on the sender's clock
    auto Fields() { return std::tie(sentAt); }
};

struct Leave {
    auto Fields() { return std::tie(); }
};

// From the relay.

struct Connected {
    auto Fields() { return std::tie(); }
};

struct Joined {
    PlayerId self = kNobody;
    PlayerId master = kNobody;
    PlayerId other = kNobody;  ///< nobody for the player who created the room
    auto Fields() { return std::tie(self, master, other); }
};

struct Refused {
    auto Fields() { return std::tie(); }
};

struct Entered {
    PlayerId player = kNobody;
    auto Fields() { return std::tie(player); }
};

struct Event {
    PlayerId sender = kNobody;
    std::int32_t code = 0;
    Value payload;
    auto Fields() { return std::tie(sender, code, payload); }
};

struct MasterChanged {
    PlayerId master = kNobody;
    auto Fields() { return std::tie(master); }
};

struct Streamed {
    std::int32_t view = 0;
    std::int64_t roomTime = 0;  ///< milliseconds
    std::vector<Value> values;
    auto Fields() { return std::tie(view, roomTime, values); }
};

struct Pong {
    std::int64_t sentAt = 0;
    std::int64_t roomTime = 0;
    auto Fields() { return std::tie(sentAt, roomTime); }
};

/// The player who stays is the master from here on.
struct Left {
    PlayerId player = kNobody;
    auto Fields() { return std::tie(player); }
};

/// Add new kinds at the end: the position is the wire code.
using Message = std::variant<Connect, Join, Raise, HandOver, Stream, Ping, Leave, Connected, Joined, Refused, Entered,
                             Event, MasterChanged, Streamed, Pong, Left>;

std::string Encode(Message message);

/// Nothing for bytes that are not exactly one well-formed message of modest size and nesting.
std::optional<Message> Decode(std::string_view bytes);

}  // namespace brix::proto::room
