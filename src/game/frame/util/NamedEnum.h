#pragma once

#include <iterator>
#include <string_view>

#define BRIX_ENUM_MEMBER(name) name,
#define BRIX_ENUM_MEMBER_NAME(name) #name,

/// Declares an enumeration numbered from 0, and `ToString` for it, from one list of members: for enumerations whose
/// member names are stored, sent or shown. `LIST(X)` expands to `X(member)` for each member.
#define BRIX_NAMED_ENUM(Type, LIST)                                                            \
    enum class Type { LIST(BRIX_ENUM_MEMBER) };                                                \
    inline constexpr std::string_view k##Type##Names[] = {LIST(BRIX_ENUM_MEMBER_NAME)};        \
    constexpr std::string_view ToString(Type value) {                                          \
        const auto index = static_cast<std::size_t>(value);                                    \
        return index < std::size(k##Type##Names) ? k##Type##Names[index] : std::string_view(); \
    }
