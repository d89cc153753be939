#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "proto/game_server.pb.h"

namespace brix {

struct RequestDeleteResumeInGame {
    int rID = 0;
    std::string playerId;
};

struct RequestOpponentInfo {
    std::string isMatchDisconnected;
    std::string isPlayerWon;
    std::string opponentRid;
    std::string opponentMs;
    std::string ms;
    std::string opponentTrophyReward;
};

/// The ready packet that a game state amounts to.
proto::ResponseBothReadyDelivery GetResponseDelivery(const proto::ResponseGameState& state);

/// Encodes and decodes the packets of a dedicated game server.
class NetworkUtility {
public:
    using Packet = google::protobuf::MessageLite;

    NetworkUtility() = delete;

    static std::string GetProtobufByte(const Packet& item) { return item.SerializeAsString(); }
    /// A single zero byte stands for no item.
    static std::string Serialize(const Packet* item) { return item ? GetProtobufByte(*item) : std::string(1, '\0'); }
    static std::string GetProtobufByteGameServer(const Packet* item) { return Serialize(item); }

    /// Logs a failure and returns nothing.
    template <class T>
    static std::optional<T> Deseralize(const std::string& bytes) {
        T item;
        return ParseOrLog(bytes, item) ? std::optional(std::move(item)) : std::nullopt;
    }
    template <class T>
    static std::optional<T> ConvertToprotobufStruct(const std::string& bytes) {
        return Deseralize<T>(bytes);
    }
    /// Throws std::runtime_error when the bytes do not decode.
    static proto::MessageReceiveGameServer ReceivedMessage(const std::string& bytes);

    static std::array<std::uint8_t, 4> IntToBytesBigEndian(std::int32_t value);
    /// These two use the first four bytes, and throw std::out_of_range when there are fewer.
    static void IntToBytesBigEndianNonAlloc(std::int32_t value, std::span<std::uint8_t> bytes);
    static std::int32_t BytesToIntBigEndian(std::span<const std::uint8_t> bytes);

    static std::string GetEventRecordKey(const std::string& item1, const std::string& item2) {
        return item1 + "_" + item2;
    }
    static int GetUpdateMesageContentType(int type) { return type == 0 ? 1 : 0; }

private:
    static bool ParseOrLog(const std::string& bytes, Packet& item);
};

}  // namespace brix
