/*
 * Turns an input into a nearby one that is mostly still well-formed. Mutate makes several passes,
 * and each parses the text anew, changes something in it and writes it back in the format that was
 * recognised. The Change overloads call one another down the parsed structure, and a string or
 * byte field goes back to the text overload, so a message inside a record or JSON inside a string
 * is opened too.
 */
#include "fuzz/Mutations.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "fuzz/Records.h"
#include "proto/RoomMessage.h"

namespace brix::fuzz {
namespace {

namespace room = proto::room;
using nlohmann::json;
using Float = std::numeric_limits<float>;

constexpr int kMostChanges = 8;
constexpr int kLongText = 300;
/// The changes that are made blindly, and those to a list's length, are each one in this many.
constexpr int kRarely = 8;

constexpr std::int64_t kNumbers[] = {
    0,  1,  2,  3,    4,     5,         6,         7,         18,           49,        50,
    -1, -2, 99, 1000, 86400, INT32_MAX, INT32_MIN, 1LL << 32, 253402300799, INT64_MAX, INT64_MIN};
constexpr float kFloats[] = {
    0, -0.0F, 1, -1, 1e-30F, 500, 999'999, -999'999, Float::max(), Float::infinity(), Float::quiet_NaN()};
constexpr const char* kTexts[] = {"",    " ",    "x",  "nan",  "inf", "-inf",       "1e308",   "-1e308",
                                  "0.5", "-0.5", "{}", "null", "[1]", "<color=#f>", "{0}%s%n", "∞\n\t"};

class Mutator {
public:
    Mutator(RandomGenerator& random, const ByteMutator& mutateBytes) : random(random), mutateBytes(mutateBytes) {}

    void Change(std::string& bytes) {
        if (OneIn(kRarely * kRarely)) return mutateBytes(bytes);
        if (auto message = room::Decode(bytes)) {
            std::visit([this](auto& body) { ChangeOneOf(body.Fields()); }, *message);
            bytes = room::Encode(*message);
        } else if (json document = json::parse(bytes, nullptr, false); document.is_structured()) {
            // With exceptions off, text that is no JSON parses to a discarded value, which is not
            // structured, so it falls through to the branches below.
            Change(document);
            // Byte changes can leave invalid UTF-8 in a string, on which dump throws by default;
            // the replace handler lets it finish.
            bytes = document.dump(-1, ' ', false, json::error_handler_t::replace);
        } else if (auto records = ReadRecords(bytes); !records.empty() && WriteRecords(records) == bytes) {
            // ReadRecords stops quietly at the first malformed field, so the exact round trip is
            // what shows that writing back loses nothing.
            Change(records);
            bytes = WriteRecords(records);
        } else if (OneIn(kRarely)) {
            mutateBytes(bytes);
        } else {
            bytes = Text();
        }
    }

private:
    int Below(std::size_t count) { return random.Range(0, static_cast<int>(count)); }
    bool OneIn(int count) { return Below(count) == 0; }
    auto& Pick(auto& items) { return items[Below(std::size(items))]; }

    std::string Text() {
        if (OneIn(kRarely)) return std::string(kLongText, 'W');
        return OneIn(2) ? Pick(kTexts) : std::to_string(Pick(kNumbers));
    }

    void Change(bool& flag) { flag = !flag; }
    void Change(float& number) { number = Pick(kFloats); }
    template <std::integral T>
    void Change(T& number) {
        number = static_cast<T>(Pick(kNumbers));
    }
    void Change(std::monostate&) {}
    void Change(room::Entry& entry) { Change(entry.value); }
    void Change(Record& record) { record.bytes ? Change(*record.bytes) : Change(record.number); }

    void Change(room::Value& value) {
        const room::Value others[] = {{},           true,         0, 0.0F, Text(), room::Vec2{}, room::Vec3{},
                                      room::Quat{}, room::Table{}};
        if (OneIn(kRarely)) value = Pick(others);
        std::visit([this](auto& held) { Change(held); }, value);
    }

    template <std::size_t N>
    void Change(std::array<float, N>& numbers) {
        OneIn(2) ? Change(Pick(numbers)) : numbers.fill(Pick(kFloats));
    }

    template <class T>
    void Change(std::vector<T>& items) {
        if (items.empty()) return;
        // Seven times in eight one item changes. Otherwise all change (1 in 16), one is dropped (1
        // in 32) or one is repeated (1 in 32).
        if (!OneIn(kRarely)) return Change(PickWeighted(items));
        if (OneIn(2)) {
            // The whole game is slow to run, so one run must try many values.
            for (T& item : items) Change(item);
        } else if (OneIn(2)) {
            items.erase(items.begin() + Below(items.size()));
        } else {
            items.insert(items.begin() + Below(items.size()), T(Pick(items)));
        }
    }

    template <class T>
    T& PickWeighted(std::vector<T>& items) {
        return Pick(items);
    }

    /// A large record has more in it to change.
    Record& PickWeighted(std::vector<Record>& records) {
        // A number weighs 8 and a record of 92 bytes weighs 100, so of 108 places the first 8 fall
        // to the number.
        const auto weight = [](const Record& record) {
            return kRarely + (record.bytes ? std::ssize(*record.bytes) : 0);
        };
        std::ptrdiff_t place = 0;
        for (const Record& record : records) place += weight(record);
        place = Below(place);
        // The predicate counts place down as it goes, so it needs the records visited once each
        // and in order. place starts below the total, so a non-empty list always yields a record.
        return *std::ranges::find_if(records, [&](const Record& record) { return (place -= weight(record)) < 0; });
    }

    template <class... Fields>
    void ChangeOneOf(std::tuple<Fields&...> fields) {
        [[maybe_unused]] int place = Below(sizeof...(Fields));
        // The field that meets place at 0 is changed: with place 1 and three fields, the tests see
        // 1, 0 and -1.
        std::apply([&](auto&... field) { ((place-- == 0 ? Change(field) : void()), ...); }, fields);
    }

    void Change(json& value) {
        // A leaf is replaced outright 1 time in 8, but an object or array 1 time in 64, since that
        // discards all it holds.
        if (OneIn(kRarely * (value.is_structured() ? kRarely : 1))) {
            const json others[] = {nullptr, true, Pick(kNumbers), Pick(kFloats), Text(), json::array(), json::object()};
            value = Pick(others);
        } else if (value.is_string()) {
            Change(value.get_ref<std::string&>());
        } else if (value.is_primitive() || value.empty()) {
            value = Pick(kNumbers);
        } else if (OneIn(kRarely * 2)) {
            for (json& member : value) Change(member);
        } else if (const auto member = std::next(value.begin(), Below(value.size())); OneIn(kRarely)) {
            value.erase(member);
        } else {
            Change(*member);
        }
    }

    RandomGenerator& random;
    const ByteMutator& mutateBytes;
};

}  // namespace

void Mutate(std::string& input, RandomGenerator& random, const ByteMutator& mutateBytes) {
    // Range leaves out its upper bound, so left starts at 0 to 7 and the loop makes 1 to 8
    // changes.
    for (int left = random.Range(0, kMostChanges); left >= 0; --left) Mutator(random, mutateBytes).Change(input);
}

}  // namespace brix::fuzz
