#pragma once

#include <string>
#include <string_view>

/// The corner of the MS-NRBF binary object format that the game stores: a stream of one object with one text member.
/// The format at large can describe any object graph; the reader understands this shape alone.
namespace brix::Nrbf {

struct TextClass {
    std::string_view library;  ///< Written, but any library is accepted on reading.
    std::string_view name;
    std::string_view member;
};

std::string Write(const TextClass& type, std::string_view text);

/// The member's text. Throws `std::runtime_error` for anything but exactly one whole object of that class.
std::string Read(const TextClass& type, std::string_view stream);

}  // namespace brix::Nrbf
