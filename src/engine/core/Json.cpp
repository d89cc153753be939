/*
 * Wraps nlohmann::json behind an untyped shared pointer and a path that grows with each step into
 * the document. Every child view shares ownership of the whole parsed document, so it outlives the
 * view it came from. The typed getters check the kind first and report a mismatch through Fail,
 * which puts the path before the problem.
 */
#include "engine/core/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

namespace brix {
namespace {

const nlohmann::json& Raw(const std::shared_ptr<const void>& value) {
    return *static_cast<const nlohmann::json*>(value.get());
}

}  // namespace

Json Json::Parse(std::string_view text, std::string source) {
    try {
        // The braces evaluate left to right, so if parsing throws, `source` has not been moved yet
        // and can still name the document below.
        return {std::make_shared<nlohmann::json>(nlohmann::json::parse(text)), std::move(source) + ":"};
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(source + ": not valid JSON: " + error.what());
    }
}

Json Json::LoadAsset(std::string_view file) {
    return Parse(Assets::Read(file), std::string(file));
}

bool Json::Has(std::string_view key) const {
    // On anything but an object, find gives end(), so the answer is false rather than an error.
    const auto found = Raw(value).find(key);
    return found != Raw(value).end() && !found->is_null();
}

Json Json::operator[](std::string_view key) const {
    if (!IsObject()) Fail("must be an object");
    // The root path ends in a colon: "levels.json:" becomes "levels.json: packs", then
    // "levels.json: packs[2]" through At, then "levels.json: packs[2].name".
    std::string field = path + (path.ends_with(':') ? " " : ".") + std::string(key);
    const auto found = Raw(value).find(key);
    if (found == Raw(value).end()) throw JsonError(field + " is missing");
    // Points at the child but owns the document. A null under the key is returned, though Has
    // denies it.
    return {{value, &*found}, std::move(field)};
}

Json Json::At(std::size_t index) const {
    if (!IsArray()) Fail("must be a list");
    std::string item = path + "[" + std::to_string(index) + "]";
    if (index >= Raw(value).size()) throw JsonError(item + " is missing");
    return {{value, &Raw(value)[index]}, std::move(item)};
}

std::vector<Json> Json::Items() const {
    if (!IsArray()) Fail("must be a list");
    std::vector<Json> items;
    for (std::size_t i = 0; i < Raw(value).size(); ++i) items.push_back(At(i));
    return items;
}

std::vector<std::string> Json::Keys() const {
    if (!IsObject()) Fail("must be an object");
    std::vector<std::string> keys;
    // nlohmann::json keeps objects sorted by key, so this is not the document's order.
    for (const auto& item : Raw(value).items()) keys.push_back(item.key());
    return keys;
}

bool Json::IsNull() const {
    return Raw(value).is_null();
}
bool Json::IsNumber() const {
    return Raw(value).is_number();
}
bool Json::IsString() const {
    return Raw(value).is_string();
}
bool Json::IsArray() const {
    return Raw(value).is_array();
}
bool Json::IsObject() const {
    return Raw(value).is_object();
}

bool Json::Bool() const {
    if (!Raw(value).is_boolean()) Fail("must be true or false");
    return Raw(value).get<bool>();
}

int Json::Int() const {
    const std::int64_t number = Int64();
    if (!std::in_range<int>(number)) Fail("is out of range");
    return static_cast<int>(number);
}

std::int64_t Json::Int64() const {
    const nlohmann::json& raw = Raw(value);
    if (!raw.is_number_integer()) Fail("must be a whole number");
    // Above the signed maximum, get would wrap to a negative number. A value such as 3000000000
    // passes here and is refused by Int.
    if (raw.is_number_unsigned() && !std::in_range<std::int64_t>(raw.get<std::uint64_t>())) Fail("is out of range");
    return raw.get<std::int64_t>();
}

float Json::Float() const {
    return static_cast<float>(Double());
}

double Json::Double() const {
    if (!IsNumber()) Fail("must be a number");
    return Raw(value).get<double>();
}

std::string Json::String() const {
    if (!IsString()) Fail("must be a text");
    return Raw(value).get<std::string>();
}

Vector2 Json::Vec2() const {
    // A shorter list throws at the missing index; further items are ignored.
    return {At(0).Float(), At(1).Float()};
}
Vector3 Json::Vec3() const {
    return {At(0).Float(), At(1).Float(), At(2).Float()};
}

void Json::Fail(std::string_view problem) const {
    throw JsonError(path + " " + std::string(problem));
}

}  // namespace brix
