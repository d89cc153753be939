#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/Vector.h"

namespace brix {

class PayloadTable;

/// Whether an object that a payload carries is a list, which logs show item by item.
template <class T>
inline constexpr bool kIsPayloadList = false;
template <class T, class A>
inline constexpr bool kIsPayloadList<std::vector<T, A>> = true;

/// Whether an object that a payload carries says what it is in logs, by a `PayloadJson(object)` beside its type.
template <class T>
concept ShowsItsPayload = requires(const T& object) {
    { PayloadJson(object) } -> std::convertible_to<std::string>;
};

/// The one argument of a bus event: nothing, a plain value, a text, a `PayloadTable` or an object of the sender's own.
/// Reading it as anything but what it holds throws `std::runtime_error`; only an int and an enumeration read as each
/// other, since enumerations cross the network as ints.
///
///     TriggerEvent(EventID::EVENT_OUTCOME_UPDATE, PayloadTable{{"Outcome", 4}});
///     const int outcome = payload["Outcome"].Get<int>();
class Payload {
public:
    Payload() = default;
    Payload(bool value) : value(value) {}
    Payload(int value) : value(value) {}
    Payload(float value) : value(value) {}
    Payload(double value) : value(value) {}
    Payload(Vector3 value) : value(value) {}
    Payload(std::string text) : value(std::move(text)) {}
    Payload(std::string_view text) : value(std::string(text)) {}
    Payload(const char* text) : value(std::string(text)) {}
    Payload(const void*) = delete;  // A pointer would pass for a bool.
    Payload(PayloadTable table);
    template <class E>
    requires std::is_enum_v<E> Payload(E member) : value(Member{&typeid(E), static_cast<int>(member)}) {}

    /// Carries a copy of a record or of a `Ref`; read it with `Get` of exactly that type.
    template <class T>
    static Payload Of(T object) {
        static_assert(!kIsPlain<T> && !std::is_enum_v<T>, "Plain values convert by themselves");
        Payload payload;
        payload.value = Box{&typeid(T), std::make_shared<const T>(std::move(object)), ToJsonOf<T>()};
        return payload;
    }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value); }

    /// Whether `Get<T>` would succeed.
    template <class T>
    bool Is() const {
        if constexpr (kIsNumbered<T>) {
            return FindNumber(typeid(T)) != nullptr;
        } else {
            return Find<T>() != nullptr;
        }
    }

    /// An int or enumeration by value; anything else by a reference that lasts as long as the payload.
    template <class T>
    decltype(auto) Get() const {
        if (!Is<T>()) ThrowMismatch(typeid(T));
        if constexpr (kIsNumbered<T>) {
            return static_cast<T>(*FindNumber(typeid(T)));
        } else {
            return *Find<T>();
        }
    }

    /// The entry of a table payload; throws if this is no table or the key is missing.
    const Payload& operator[](std::string_view key) const;

    /// For logs and tools: a vector is an array, and so is a list, item by item; an enumeration is its number; an
    /// object that says what it is shows that, and any other its type's name.
    std::string ToJson() const;

private:
    struct Member {
        const std::type_info* type;
        int number;
    };
    struct Box {
        const std::type_info* type;
        std::shared_ptr<const void> object;
        /// Set for a list, which logs show by its items, and for an object that says what it is.
        std::string (*toJson)(const void*) = nullptr;
    };

    template <class T>
    static std::string ItemToJson(const T& item) {
        if constexpr (kIsPayloadList<T>) {
            return ListToJson<T>(&item);
        } else if constexpr (std::is_constructible_v<Payload, const T&>) {
            return Payload(item).ToJson();
        } else {
            return Of(item).ToJson();
        }
    }
    template <class List>
    static std::string ListToJson(const void* list) {
        std::string items;
        for (const auto& item : *static_cast<const List*>(list)) {
            if (!items.empty()) items += ',';
            items += ItemToJson<std::decay_t<decltype(item)>>(item);
        }
        return '[' + items + ']';
    }
    template <class T>
    static std::string ShownToJson(const void* object) {
        return PayloadJson(*static_cast<const T*>(object));
    }
    template <class T>
    static constexpr auto ToJsonOf() {
        if constexpr (kIsPayloadList<T>) {
            return &ListToJson<T>;
        } else if constexpr (ShowsItsPayload<T>) {
            return &ShownToJson<T>;
        } else {
            return static_cast<std::string (*)(const void*)>(nullptr);
        }
    }

    template <class T>
    static constexpr bool kIsPlain =
        std::is_arithmetic_v<T> || std::is_same_v<T, Vector3> || std::is_same_v<T, std::string>;
    template <class T>
    static constexpr bool kIsNumbered = std::is_enum_v<T> || std::is_same_v<T, int>;

    template <class T>
    const T* Find() const {
        if constexpr (kIsPlain<T>) {
            return std::get_if<T>(&value);
        } else {
            return static_cast<const T*>(FindObject(typeid(T)));
        }
    }
    const int* FindNumber(const std::type_info& wanted) const;
    const void* FindObject(const std::type_info& wanted) const;
    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::variant<std::monostate, bool, int, float, double, Vector3, std::string, Member, Box> value;
};

/// A payload of several values under fixed text keys, kept in the order given.
class PayloadTable {
public:
    using Entry = std::pair<std::string, Payload>;

    PayloadTable() = default;
    PayloadTable(std::initializer_list<Entry> entries) : entries(entries) {}

    void Set(std::string_view key, Payload value);
    bool Contains(std::string_view key) const;
    /// Throws `std::runtime_error` if the key is missing.
    const Payload& operator[](std::string_view key) const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

}  // namespace brix
