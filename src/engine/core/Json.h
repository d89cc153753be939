#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace brix {

/// Says which document and which field is wrong, and how.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only view of a JSON value that keeps the parser's heavy header out of its users. A missing or mistyped value
/// throws JsonError.
class Json {
public:
    /// `source` names the document in errors.
    static Json Parse(std::string_view text, std::string source = "JSON");
    /// Parses a file of the assets folder, such as "levels.json".
    static Json LoadAsset(std::string_view file);

    /// Whether this is an object that has a value other than null under `key`.
    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json At(std::size_t index) const;
    std::vector<Json> Items() const;
    std::vector<std::string> Keys() const;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    int Int() const;
    std::int64_t Int64() const;
    float Float() const;
    double Double() const;
    std::string String() const;
    Vector2 Vec2() const;
    Vector3 Vec3() const;

    /// Throws a JsonError that names this field, for a value of the right type that is wrong all the same.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Json(std::shared_ptr<const void> value, std::string path) : value(std::move(value)), path(std::move(path)) {}

    std::shared_ptr<const void> value;
    std::string path;
};

}  // namespace brix
