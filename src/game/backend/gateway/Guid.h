#pragma once

#include <string>

/// Random 128-bit identifiers. They do not come from the game's seeded source: two players with one seed must differ.
namespace brix::Guid {

/// The 36-character hyphenated form.
std::string NewText();
/// The first ten characters of the URL-safe Base64 form.
std::string NewShortText();

}  // namespace brix::Guid
