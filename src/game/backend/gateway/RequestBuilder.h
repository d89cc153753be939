#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/backend/gateway/RequestCallback.h"

namespace brix {

/// Writes a flat protobuf record whose fields are numbered from 1 in the order in which they are added.
class FlatRecordWriter {
public:
    void Add(std::int64_t number);
    void Add(const std::string& text);
    void Add(const std::vector<std::string>& texts);

    std::string bytes;

private:
    int tag = 0;
};

/// One row of the table of backend operations; call it like a function. The payload is the request record whose fields,
/// in tag order, are the arguments.
template <class... Fields>
struct RequestBuilder {
    ServiceEventID service;
    ApiEventID event;

    [[nodiscard]] RequestCallback operator()(const Fields&... fields) const {
        FlatRecordWriter record;
        (record.Add(fields), ...);
        return RequestCallback(service, event).Build(std::move(record.bytes));
    }
};

/// An operation whose payload is a record that the caller has encoded.
struct BytesRequestBuilder {
    ServiceEventID service;
    ApiEventID event;

    [[nodiscard]] RequestCallback operator()(std::string bytes) const {
        return RequestCallback(service, event).Build(std::move(bytes));
    }
};

/// An operation whose payload is a text.
struct TextRequestBuilder {
    ServiceEventID service;
    ApiEventID event;

    [[nodiscard]] RequestCallback operator()(std::string_view text) const {
        return RequestCallback(service, event).BuildText(text);
    }
};

}  // namespace brix
