/*
 * Writes and reads one fixed shape of MS-NRBF stream: an object of one class with a single string
 * member. `Write` appends header, library, class, string and end records to a `Writer`; `Read`
 * consumes the same sequence with a `Reader` and throws `std::runtime_error` at the first
 * difference. The two functions must therefore change together. The `Reader` only moves forward,
 * so the order of its calls is the order of the fields.
 */
#include "game/frame/storage/Nrbf.h"

#include <cstdint>
#include <stdexcept>

namespace brix::Nrbf {
namespace {

// The numbers are the record types defined by the format and appear in the stream as single bytes,
// so they must not be renumbered.
enum Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

constexpr std::uint8_t kStringMemberType = 1;
constexpr std::uint32_t kRootId = 1;
constexpr std::uint32_t kLibraryId = 2;
constexpr std::uint32_t kTextId = 3;
constexpr std::uint32_t kNoHeaderId = 0xFFFFFFFF;
constexpr std::uint32_t kMajorVersion = 1;
constexpr std::uint32_t kMinorVersion = 0;
constexpr std::uint32_t kMemberCount = 1;

// A text's length takes up to five bytes of seven bits each, lowest first; the top bit says that another follows.
constexpr int kLengthBits = 7;
constexpr int kMaxLengthBytes = 5;
constexpr std::uint8_t kMoreLength = 0x80;

struct Writer {
    Writer& Byte(std::uint8_t value) {
        bytes += static_cast<char>(value);
        return *this;
    }

    // Lowest byte first, each cut to eight bits by the parameter type: 0x01020304 is written as 04
    // 03 02 01.
    Writer& Int(std::uint32_t value) { return Byte(value).Byte(value >> 8).Byte(value >> 16).Byte(value >> 24); }

    Writer& Text(std::string_view text) {
        std::size_t length = text.size();
        // A length of 300 is written as AC 02: the low seven bits, 0x2C, with the top bit set,
        // then 300 >> 7 = 2. Lengths below 128 take one byte.
        for (; length >= kMoreLength; length >>= kLengthBits) Byte(length | kMoreLength);
        Byte(length).bytes += text;
        return *this;
    }

    std::string bytes;
};

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

struct Reader {
    // Each read passes through here, so this check keeps a truncated stream or an oversized length
    // from reading past the end. The result is a view into the caller's stream, not a copy.
    std::string_view Take(std::uint64_t count) {
        Require(count <= rest.size(), "The stream ends too early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::uint8_t Byte() { return Take(1).front(); }

    std::uint32_t Int() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
        return value;
    }

    std::string_view Text() {
        std::uint64_t length = 0;
        for (int i = 0; i < kMaxLengthBytes; ++i) {
            const std::uint64_t byte = Byte();
            // Reverses the loop in `Writer::Text`: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
            // The 64-bit type has room for all 35 bits that five bytes can carry.
            length |= (byte & ~kMoreLength) << i * kLengthBits;
            if (byte < kMoreLength) return Take(length);
        }
        throw std::runtime_error("A text's length is malformed");
    }

    void Expect(Record record) { Require(Byte() == record, "The stream holds an unexpected record"); }

    std::string_view rest;
};

}  // namespace

std::string Write(const TextClass& type, std::string_view text) {
    Writer out;
    out.Byte(SerializedStreamHeader).Int(kRootId).Int(kNoHeaderId).Int(kMajorVersion).Int(kMinorVersion);
    out.Byte(BinaryLibrary).Int(kLibraryId).Text(type.library);
    out.Byte(ClassWithMembersAndTypes).Int(kRootId).Text(type.name);
    out.Int(kMemberCount).Text(type.member).Byte(kStringMemberType).Int(kLibraryId);
    out.Byte(BinaryObjectString).Int(kTextId).Text(text);
    out.Byte(MessageEnd);
    return std::move(out.bytes);
}

std::string Read(const TextClass& type, std::string_view stream) {
    Reader in{stream};
    in.Expect(SerializedStreamHeader);
    // Ids are taken from the stream and compared with each other, so a stream that numbers its
    // objects differently from `Write` is still accepted.
    const std::uint32_t rootId = in.Int();
    in.Int();  // The header id has no meaning outside remote calls.
    Require(in.Int() == kMajorVersion && in.Int() == kMinorVersion, "The stream has an unknown version");

    in.Expect(BinaryLibrary);
    const std::uint32_t libraryId = in.Int();
    // Reads past the library's name without comparing it, so a stream that names another library
    // version still loads.
    in.Text();

    in.Expect(ClassWithMembersAndTypes);
    // The operands also advance the reader, and `&&` evaluates them from left to right, so their
    // order must match the record's layout.
    Require(in.Int() == rootId && in.Text() == type.name && in.Int() == kMemberCount && in.Text() == type.member &&
                in.Byte() == kStringMemberType && in.Int() == libraryId,
            "The stream holds another class");

    in.Expect(BinaryObjectString);
    Require(in.Int() != rootId, "Two objects share an id");
    const std::string_view text = in.Text();

    in.Expect(MessageEnd);
    Require(in.rest.empty(), "The stream goes on after its end");
    // Copies the text, because the view would dangle once the caller's stream is gone.
    return std::string(text);
}

}  // namespace brix::Nrbf
