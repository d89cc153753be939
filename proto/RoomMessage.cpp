/*
 * Turns a `Message` into MessagePack bytes and back. Both directions go through the `Fields()` of
 * the active struct: `Encode` writes the variant's index and then those fields, while `Decode`
 * makes an empty message of the received kind and fills the same references. The order within
 * `Fields()` is therefore the wire format. Malformed input is reported by throwing inside, and
 * `Decode` turns that into an empty result.
 */
#include "proto/RoomMessage.h"

#include <bit>
#include <utility>

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

namespace brix::proto::room {
namespace {

// These bounds apply to decoding only. `Encode` does not check them, so a stream of 65 values can
// be written but will be refused on arrival.
constexpr std::size_t kMaxBytes = 4096;
constexpr std::size_t kMaxItems = 64;
constexpr std::size_t kMaxDepth = 6;
constexpr char kFloat32Marker = '\xca';

class Writer {
public:
    std::string Bytes() const { return {buffer.data(), buffer.size()}; }

    void BeginArray(std::size_t size) { packer.pack_array(static_cast<std::uint32_t>(size)); }

    void Write(std::monostate) { packer.pack_nil(); }
    void Write(const Value& value) {
        std::visit([this](const auto& held) { Write(held); }, value);
    }

    /// By hand, because the library turns a whole-numbered float into an integer.
    void Write(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        // MessagePack wants the highest byte first: 1.0F has the bits 3F800000 and goes out as ca
        // 3f 80 00 00.
        const char bytes[] = {kFloat32Marker, char(bits >> 24), char(bits >> 16), char(bits >> 8), char(bits)};
        buffer.write(bytes, sizeof bytes);
    }

    void Write(const Table& table) {
        packer.pack_map(static_cast<std::uint32_t>(table.size()));
        for (const Entry& entry : table) {
            Write(entry.key);
            Write(entry.value);
        }
    }

    template <class T>
    void Write(const T& value) {
        // Whatever is not an integer, bool or string is taken for a container and becomes an
        // array, so a `Vec2` is written as an array of two floats.
        if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
            packer.pack(value);
        } else {
            BeginArray(value.size());
            for (const auto& item : value) Write(item);
        }
    }

private:
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer{buffer};
};

void Require(bool wellFormed) {
    if (!wellFormed) throw msgpack::type_error();
}

// Handles plain fields, for which the library throws on a wrong type or a number out of range. The
// overloads for `Value` and its vector below take precedence.
template <class T>
void Read(const msgpack::object& object, T& out) {
    object.convert(out);
}

template <std::size_t N>
std::array<float, N> ReadFloats(const msgpack::object_array& items) {
    Require(items.size == N);
    std::array<float, N> floats{};
    for (std::size_t i = 0; i < N; ++i) {
        Require(items.ptr[i].type == msgpack::type::FLOAT32);
        floats[i] = items.ptr[i].as<float>();
    }
    return floats;
}

// The wire type picks the alternative, and an array's length tells `Vec2`, `Vec3` and `Quat`
// apart. Other lengths fall through to `ReadFloats<4>`, which rejects them.
Value ReadValue(const msgpack::object& object) {
    switch (object.type) {
        case msgpack::type::NIL: return {};
        case msgpack::type::BOOLEAN: return object.as<bool>();
        case msgpack::type::FLOAT32: return object.as<float>();
        case msgpack::type::STR: return object.as<std::string>();
        case msgpack::type::ARRAY:
            if (object.via.array.size == 2) return ReadFloats<2>(object.via.array);
            if (object.via.array.size == 3) return ReadFloats<3>(object.via.array);
            return ReadFloats<4>(object.via.array);
        case msgpack::type::MAP: {
            Table table;
            // Keys must be strings. Duplicates are kept, in order, as a table is a plain list. The
            // depth limit at parsing bounds this recursion.
            for (const auto& item : object.via.map) table.push_back({item.key.as<std::string>(), ReadValue(item.val)});
            return table;
        }
        // Integers end here; for the remaining types, such as a 64-bit float, the conversion
        // throws.
        default: return object.as<std::int32_t>();
    }
}

void Read(const msgpack::object& object, Value& out) {
    out = ReadValue(object);
}

void Read(const msgpack::object& object, std::vector<Value>& out) {
    Require(object.type == msgpack::type::ARRAY);
    for (const auto& item : object.via.array) out.push_back(ReadValue(item));
}

// Bridges a code known only at run time to a variant's fixed alternatives: one default message per
// kind is built once, and the one at `code` is copied out. Code 1 gives an empty `Join`; a code
// past the end makes `at` throw.
template <std::size_t... Codes>
Message EmptyMessage(std::size_t code, std::index_sequence<Codes...>) {
    static const std::array<Message, sizeof...(Codes)> kinds{Message(std::in_place_index<Codes>)...};
    return kinds.at(code);
}

Message ReadMessage(const msgpack::object& object) {
    Require(object.type == msgpack::type::ARRAY && object.via.array.size > 0);
    const msgpack::object* next = object.via.array.ptr;
    Message message = EmptyMessage(next->as<std::size_t>(), std::make_index_sequence<std::variant_size_v<Message>>());
    const auto readFields = [&](auto&... fields) {
        // The count must match exactly, as missing fields would send `next` past the array. A
        // `Join` arrives as two items, its code and the room. The fold below reads from left to
        // right, stepping over the code first.
        Require(object.via.array.size == 1 + sizeof...(fields));
        (Read(*++next, fields), ...);
    };
    std::visit([&](auto& body) { std::apply(readFields, body.Fields()); }, message);
    return message;
}

}  // namespace

// Takes a copy because `Fields()` is not const and ties to members that can be changed.
std::string Encode(Message message) {
    Writer writer;
    const auto writeFields = [&](const auto&... fields) {
        writer.BeginArray(1 + sizeof...(fields));
        writer.Write(message.index());
        (writer.Write(fields), ...);
    };
    std::visit([&](auto& body) { std::apply(writeFields, body.Fields()); }, message);
    return writer.Bytes();
}

std::optional<Message> Decode(std::string_view bytes) {
    if (bytes.size() > kMaxBytes) return std::nullopt;
    try {
        // In order: array items, map items, string bytes, binary bytes, extension bytes and depth.
        // The zeros admit no binary or extension data with content.
        const msgpack::unpack_limit limit(kMaxItems, kMaxItems, kMaxBytes, 0, 0, kMaxDepth);
        std::size_t used = 0;
        const msgpack::object_handle parsed =
            msgpack::unpack(bytes.data(), bytes.size(), used, nullptr, nullptr, limit);
        // Refuses bytes left over after a complete message.
        Require(used == bytes.size());
        return ReadMessage(parsed.get());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace brix::proto::room
