/*
 * Encodes and decodes the hub's records by walking the tuple that Fields returns, with the msgpack
 * library handling the plain values. Write and Read choose a branch by type at compile time and
 * must keep matching branches, or one side could not read what the other wrote. The public
 * templates wrap them, and the instantiations at the end fix which types can be used elsewhere.
 */
#include "game/match/hub/MPKSerializer.h"

#include <stdexcept>

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include "engine/core/Diagnostics.h"

namespace brix::hub {
namespace {

template <class T>
concept Record = requires(T record) {
    record.Fields();
};
template <class T>
concept Nullable = requires(T value) {
    value.has_value();
};
// Byte vectors and strings have a value_type too, but it has no Fields, so they go to the library
// instead.
template <class T>
concept RecordList = Record<typename T::value_type>;

// The order of the branches matters: an optional also has a value_type, so it must be caught
// before the RecordList test. The value is taken by non-const reference because Fields is not
// const.
template <class T>
void Write(msgpack::packer<msgpack::sbuffer>& packer, T& value) {
    if constexpr (std::is_same_v<T, Nil>) {
        packer.pack_nil();
    } else if constexpr (Nullable<T>) {
        value ? Write(packer, *value) : void(packer.pack_nil());
    } else if constexpr (Record<T>) {
        // RemainingTime{"a", 5} becomes an array of two, the bytes 92 A1 61 05.
        packer.pack_array(std::tuple_size_v<decltype(value.Fields())>);
        std::apply([&](auto&... fields) { (Write(packer, fields), ...); }, value.Fields());
    } else if constexpr (RecordList<T>) {
        packer.pack_array(static_cast<std::uint32_t>(value.size()));
        for (auto& item : value) Write(packer, item);
    } else {
        packer.pack(value);
    }
}

const msgpack::object_array& ItemsOf(const msgpack::object& object) {
    if (object.is_nil()) throw std::runtime_error("typecode is null, struct not supported");
    if (object.type != msgpack::type::ARRAY) throw std::runtime_error("expected an array");
    return object.via.array;
}

template <class T>
void Read(const msgpack::object& object, T& value) {
    if constexpr (std::is_same_v<T, Nil>) {
        if (!object.is_nil()) throw std::runtime_error("expected nil");
    } else if constexpr (Nullable<T>) {
        // Nil leaves the optional as it was, which is empty because Deseralize starts from `T{}`.
        if (!object.is_nil()) Read(object, value.emplace());
    } else if constexpr (Record<T>) {
        const msgpack::object_array& items = ItemsOf(object);
        std::size_t next = 0;
        // The comma fold runs left to right, so elements meet fields in order. For a MessageTest,
        // an array of two fills EventId and UserId and leaves RoomId empty; an array of five
        // leaves its last two unread.
        std::apply([&](auto&... fields) { ((next < items.size ? Read(items.ptr[next++], fields) : void()), ...); },
                   value.Fields());
    } else if constexpr (RecordList<T>) {
        for (const msgpack::object& item : ItemsOf(object)) Read(item, value.emplace_back());
    } else {
        // Throws msgpack::type_error when the element's type does not fit the field.
        object.convert(value);
    }
}

// Catches what derives from std::exception and lets anything else through.
template <class Work>
auto OrLog(Work work) -> std::optional<decltype(work())> {
    try {
        return work();
    } catch (const std::exception& error) {
        EngineLog::Error(error.what());
        return std::nullopt;
    }
}

}  // namespace

template <class T>
Bytes MPKSerializer::Serialize(T value) {
    msgpack::sbuffer buffer;
    msgpack::packer packer(buffer);
    Write(packer, value);
    return {buffer.data(), buffer.data() + buffer.size()};
}

template <class T>
T MPKSerializer::Deseralize(const Bytes& bytes, const MessagePackOptions& options) {
    // Nothing can hold more items than there are bytes, whatever its header claims.
    const std::size_t size = bytes.size();
    // The five sizes cap arrays, maps, strings, binaries and extensions. A five-byte message whose
    // header claims a million items is refused before room is made for them.
    const msgpack::unpack_limit limit(size, size, size, size, size, options.maxDepth);
    T value{};
    // The handle returned by unpack owns the parsed objects and dies at the end of this statement,
    // so Read has to copy everything out within it.
    Read(msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), size, nullptr, nullptr, limit).get(), value);
    return value;
}

template <class T>
std::optional<Bytes> MPKSerializer::SerializeClass(T value) {
    return OrLog([&] { return Serialize(std::move(value)); });
}

template <class T>
std::optional<T> MPKSerializer::DeseralizeClass(const Bytes& bytes) {
    return OrLog([&] { return Deseralize<T>(bytes); });
}

// The template bodies are visible in this source alone, so a type without a line below compiles
// elsewhere but fails to link.
#define BRIX_SERIALIZABLE(T)                                                       \
    template Bytes MPKSerializer::Serialize(T);                                    \
    template T MPKSerializer::Deseralize(const Bytes&, const MessagePackOptions&); \
    template std::optional<Bytes> MPKSerializer::SerializeClass(T);                \
    template std::optional<T> MPKSerializer::DeseralizeClass(const Bytes&);

BRIX_SERIALIZABLE(Nil)
BRIX_SERIALIZABLE(Text)
BRIX_SERIALIZABLE(RemainingTime)
BRIX_SERIALIZABLE(MessageRequest)
BRIX_SERIALIZABLE(MessageResponse)
BRIX_SERIALIZABLE(MessageTest)
BRIX_SERIALIZABLE(HubFrame)

}  // namespace brix::hub
