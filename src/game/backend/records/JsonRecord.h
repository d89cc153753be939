#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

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

/// Throws when `object` is not an object, or holds a value of another type under the key.
template <class T>
void ReadJsonField(const JsonValue& object, const char* key, T& field) {
    const auto& members = object.get_ref<const JsonValue::object_t&>();
    const auto found = members.find(key);
    if (found != members.end() && !found->second.is_null()) found->second.get_to(field);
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
