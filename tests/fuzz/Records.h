#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brix::fuzz {

/// A field in protobuf's wire format, read without a schema. An input of several frames is a list of these too, with
/// the tag saying who sends, so one mutator reaches from the order of the frames down to a number in a reply.
struct Record {
    int tag = 0;
    /// Absent for a number.
    std::optional<std::string> bytes;
    std::uint64_t number = 0;
};

/// The records up to the first that is malformed.
std::vector<Record> ReadRecords(std::string_view bytes);
std::string WriteRecords(const std::vector<Record>& records);

}  // namespace brix::fuzz
