/*
 * Implements the typed reads, the table lookup and the log text of an event's argument. Get and Is
 * go through FindNumber for ints and enumerations and through FindObject for boxed objects; a null
 * from either means a mismatch, which Get turns into an exception that shows the content as JSON.
 */
#include "game/frame/events/Payload.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace brix {
namespace {

std::string NameOf(const std::type_info& type) {
    // __cxa_demangle returns a malloc'd string, which has to go back through free, or null on
    // failure, when the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    // Unsigned, so that UTF-8 bytes above 127 don't count as negative and get escaped as control
    // characters.
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\' || c < ' ') {
            quoted += fmt::format("\\u{:04x}", c);
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + '"';
}

template <class Decimal>
std::string Number(Decimal value) {
    // JSON has no form for infinity or NaN.
    return std::isfinite(value) ? fmt::format("{}", value) : "null";
}

std::string TableToJson(const PayloadTable& table) {
    std::string members;
    for (const auto& [key, value] : table) members += (members.empty() ? "" : ",") + Quoted(key) + ':' + value.ToJson();
    return '{' + members + '}';
}

}  // namespace

Payload::Payload(PayloadTable table) : Payload(Of(std::move(table))) {}

const Payload& Payload::operator[](std::string_view key) const {
    return Get<PayloadTable>()[key];
}

std::string Payload::ToJson() const {
    if (Is<bool>()) return Get<bool>() ? "true" : "false";
    // Also true for an enumeration, which therefore shows as its number.
    if (Is<int>()) return std::to_string(Get<int>());
    if (Is<float>()) return Number(Get<float>());
    if (Is<double>()) return Number(Get<double>());
    if (Is<std::string>()) return Quoted(Get<std::string>());
    if (Is<PayloadTable>()) return TableToJson(Get<PayloadTable>());
    if (const auto* v = Find<Vector3>()) return fmt::format("[{},{},{}]", Number(v->x), Number(v->y), Number(v->z));
    if (const auto* box = std::get_if<Box>(&value))
        return box->toJson ? box->toJson(box->object.get()) : Quoted(NameOf(*box->type));
    return "null";
}

// An enumeration holding 2 reads as its own type or as int, but not as another enumeration, while
// a plain int reads as any of them.
const int* Payload::FindNumber(const std::type_info& wanted) const {
    const auto* member = std::get_if<Member>(&value);
    if (!member) return std::get_if<int>(&value);
    return wanted == *member->type || wanted == typeid(int) ? &member->number : nullptr;
}

const void* Payload::FindObject(const std::type_info& wanted) const {
    const auto* box = std::get_if<Box>(&value);
    // The type has to match exactly: a boxed derived class is not found under its base.
    return box && *box->type == wanted ? box->object.get() : nullptr;
}

void Payload::ThrowMismatch(const std::type_info& wanted) const {
    throw std::runtime_error(fmt::format("The payload {} was read as {}", ToJson(), NameOf(wanted)));
}

void PayloadTable::Set(std::string_view key, Payload value) {
    // Replacing the value of a known key keeps its place in the order.
    const auto entry = std::ranges::find(entries, key, &Entry::first);
    if (entry == entries.end()) {
        entries.emplace_back(key, std::move(value));
    } else {
        entry->second = std::move(value);
    }
}

bool PayloadTable::Contains(std::string_view key) const {
    return std::ranges::find(entries, key, &Entry::first) != entries.end();
}

const Payload& PayloadTable::operator[](std::string_view key) const {
    const auto entry = std::ranges::find(entries, key, &Entry::first);
    if (entry == entries.end()) throw std::runtime_error(fmt::format("The payload has no entry \"{}\"", key));
    return entry->second;
}

}  // namespace brix
