#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brix {

/// Receives the body of an HTTP response, whatever its status code, or nothing when no response came.
using HttpCallback = std::function<void(const std::optional<std::string>& body)>;

/// A request under way. Destroying it abandons the request, so a callback may capture the request's owner.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// True once the callback has been called.
    virtual bool IsDone() const = 0;
};

}  // namespace brix
