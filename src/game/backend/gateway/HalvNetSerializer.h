#pragma once

#include <optional>
#include <string>

/// Encodes and decodes protobuf records. The JSON half is in "game/backend/records/JsonRecord.h".
namespace brix::HalvNetSerializer {

template <class Record>
std::string GetProtobufByte(const Record& record) {
    return record.SerializeAsString();
}

/// Nothing for bytes that do not decode; no bytes at all are a record of defaults.
template <class Record>
std::optional<Record> GetProtoBufStruct(const std::string& bytes) {
    Record record;
    if (!record.ParseFromString(bytes)) return std::nullopt;
    return record;
}

}  // namespace brix::HalvNetSerializer
