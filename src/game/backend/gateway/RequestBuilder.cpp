#include "game/backend/gateway/RequestBuilder.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

namespace brix {
namespace {

using google::protobuf::internal::WireFormatLite;

/// Appends to a string for as long as it lives.
struct Appender {
    explicit Appender(std::string& bytes) : buffer(&bytes) {}

    google::protobuf::io::StringOutputStream buffer;
    google::protobuf::io::CodedOutputStream stream{&buffer};
};

}  // namespace

// Booleans and integers of both widths share one encoding, and a field at its default is left out.
void FlatRecordWriter::Add(std::int64_t number) {
    ++tag;
    Appender out(bytes);
    if (number != 0) WireFormatLite::WriteInt64(tag, number, &out.stream);
}

void FlatRecordWriter::Add(const std::string& text) {
    ++tag;
    Appender out(bytes);
    if (!text.empty()) WireFormatLite::WriteString(tag, text, &out.stream);
}

void FlatRecordWriter::Add(const std::vector<std::string>& texts) {
    ++tag;
    Appender out(bytes);
    for (const std::string& text : texts) WireFormatLite::WriteString(tag, text, &out.stream);
}

}  // namespace brix
