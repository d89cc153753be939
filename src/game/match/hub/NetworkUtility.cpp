/*
 * Converts between game server packets and bytes, and between integers and their four-byte
 * big-endian form. Protobuf does the packet work; the integer functions share FirstFour, which
 * checks the length.
 */
#include "game/match/hub/NetworkUtility.h"

#include <stdexcept>

#include "engine/core/Diagnostics.h"

namespace brix {
namespace {

// `Byte` may be const or not, so one check serves both the writer and the reader. Bytes after the
// fourth are left alone.
template <class Byte>
std::span<Byte> FirstFour(std::span<Byte> bytes) {
    if (bytes.size() < sizeof(std::int32_t)) throw std::out_of_range("An integer needs four bytes");
    return bytes.first(sizeof(std::int32_t));
}

}  // namespace

// Goes through the wire form because protobuf matches fields by tag there, whatever the message
// type.
proto::ResponseBothReadyDelivery GetResponseDelivery(const proto::ResponseGameState& state) {
    proto::ResponseBothReadyDelivery delivery;  // the same fields under the same tags, and one more
    delivery.ParseFromString(state.SerializeAsString());
    return delivery;
}

proto::MessageReceiveGameServer NetworkUtility::ReceivedMessage(const std::string& bytes) {
    proto::MessageReceiveGameServer message;
    if (!message.ParseFromString(bytes)) throw std::runtime_error("Not a game server message");
    return message;
}

std::array<std::uint8_t, 4> NetworkUtility::IntToBytesBigEndian(std::int32_t value) {
    std::array<std::uint8_t, 4> bytes{};
    IntToBytesBigEndianNonAlloc(value, bytes);
    return bytes;
}

void NetworkUtility::IntToBytesBigEndianNonAlloc(std::int32_t value, std::span<std::uint8_t> bytes) {
    int shift = 32;
    // The shift runs 24, 16, 8, 0, so 0x01020304 is stored as 01 02 03 04.
    for (std::uint8_t& byte : FirstFour(bytes)) byte = static_cast<std::uint8_t>(value >> (shift -= 8));
}

std::int32_t NetworkUtility::BytesToIntBigEndian(std::span<const std::uint8_t> bytes) {
    // Unsigned, so that shifting into the top bit is well defined; FF FF FF FE comes back as -2.
    std::uint32_t value = 0;
    for (const std::uint8_t byte : FirstFour(bytes)) value = value << 8 | byte;
    return static_cast<std::int32_t>(value);
}

bool NetworkUtility::ParseOrLog(const std::string& bytes, Packet& item) {
    if (item.ParseFromString(bytes)) return true;
    EngineLog::Error("ConvertToprotobufStruct exception: not a " + item.GetTypeName());
    return false;
}

}  // namespace brix
