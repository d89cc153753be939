#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "game/frame/util/HalvaneUtils.h"

/// Lets a struct be written to and read from JSON under its field names, in the order given. A missing key leaves the
/// field's start value. This header is heavy: include it from sources only.
#define BRIX_JSON_RECORD(Type, ...)                                                                         \
    [[maybe_unused]] inline void to_json(::brix::JsonValue& nlohmann_json_j, const Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                            \
    }                                                                                                       \
    [[maybe_unused]] inline void from_json(const ::brix::JsonValue& json, Type& record) {                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(BRIX_JSON_READ_FIELD, __VA_ARGS__))                        \
    }
#define BRIX_JSON_READ_FIELD(field) ::brix::ReadJsonField(json, #field, record.field);

namespace brix {

using JsonValue = nlohmann::ordered_json;

template <class T>
constexpr bool kIsWholeNumber = std::is_integral_v<T> && !std::is_same_v<T, bool>;
template <class T>
concept HasMappedType = requires {
    typename T::mapped_type;
};
template <class T>
concept HasValueType = requires {
    typename T::value_type;
};
template <class T>
constexpr bool kIsMapping = HasMappedType<T> && !std::is_same_v<T, JsonValue>;
template <class T>
constexpr bool kIsSequence =
    HasValueType<T> && !kIsMapping<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, JsonValue>;

/// Throws when a fractional number stands where a whole one of T, or of T's elements, is read and does not fit in it:
/// converting it would be undefined, and such a value can only come from a damaged or hostile source.
template <class T>
void RefuseUnfitNumbers(const JsonValue& value) {
    if constexpr (std::is_enum_v<T>) {
        RefuseUnfitNumbers<std::underlying_type_t<T>>(value);
    } else if constexpr (kIsWholeNumber<T>) {
        if (!value.is_number_float()) return;
        const double number = value.get<double>();
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const bool fits = std::is_signed_v<T> ? number >= -limit && number < limit : number > -1 && number < limit;
        if (!fits) throw std::out_of_range("a number does not fit its field");
    } else if constexpr (kIsMapping<T>) {
        if (value.is_object()) {
            for (const auto& item : value) RefuseUnfitNumbers<typename T::mapped_type>(item);
        }
    } else if constexpr (kIsSequence<T>) {
        if (value.is_array()) {
            for (const auto& item : value) RefuseUnfitNumbers<typename T::value_type>(item);
        }
    }
}

/// Throws when `object` is not an object, or holds a value of another type under the key, or a number that does not
/// fit its field.
template <class T>
void ReadJsonField(const JsonValue& object, const char* key, T& field) {
    const auto& members = object.get_ref<const JsonValue::object_t&>();
    const auto found = members.find(key);
    if (found == members.end() || found->second.is_null()) return;
    RefuseUnfitNumbers<T>(found->second);
    found->second.get_to(field);
}

namespace HalvNetSerializer {

template <class Record>
std::string GetJson(const Record& record) {
    // Texts from the backend need not be valid UTF-8.
    return JsonValue(record).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

template <class Record>
std::optional<Record> GetJsonStruct(const std::string& text) {
    try {
        return JsonValue::parse(text).get<Record>();
    } catch (const std::exception& error) {
        HalvaneUtils::Log(std::string("Cannot convert to Json Object: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace HalvNetSerializer
}  // namespace brix
