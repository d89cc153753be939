/*
 * Splits protobuf wire format into flat records without a schema, and joins such records again.
 * The bytes 08 05 12 01 78 become the number 5 under tag 1 and the text "x" under tag 2.
 */
#include "fuzz/Records.h"

#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

namespace brix::fuzz {

using Format = google::protobuf::internal::WireFormatLite;

std::vector<Record> ReadRecords(std::string_view bytes) {
    google::protobuf::io::CodedInputStream in(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              static_cast<int>(bytes.size()));
    std::vector<Record> records;
    while (const std::uint32_t key = in.ReadTag()) {
        Record record{Format::GetTagFieldNumber(key)};
        const auto type = Format::GetTagWireType(key);
        const bool isRead = type == Format::WIRETYPE_VARINT ? in.ReadVarint64(&record.number)
                                                            : type == Format::WIRETYPE_LENGTH_DELIMITED &&
                                                                  Format::ReadBytes(&in, &record.bytes.emplace());
        // Fixed-width and group fields count as unread here. A half-read record is dropped, along
        // with all that follows it.
        if (!isRead) break;
        records.push_back(std::move(record));
    }
    return records;
}

std::string WriteRecords(const std::vector<Record>& records) {
    std::string bytes;
    {
        // The streams settle the string's final length when they are destroyed, so this block must
        // close before the string is returned.
        google::protobuf::io::StringOutputStream buffer(&bytes);
        google::protobuf::io::CodedOutputStream out(&buffer);
        for (const Record& record : records) {
            if (record.bytes) {
                Format::WriteBytes(record.tag, *record.bytes, &out);
            } else {
                Format::WriteUInt64(record.tag, record.number, &out);
            }
        }
    }
    return bytes;
}

}  // namespace brix::fuzz
