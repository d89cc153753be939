#pragma once

#include <functional>
#include <string>

#include "engine/math/Random.h"

namespace brix::fuzz {

/// Changes a few bytes, knowing nothing of what they mean.
using ByteMutator = std::function<void(std::string&)>;

/// Makes a few changes that mostly leave the input well-formed, so that it gets past the parser: awkward numbers and
/// texts, and parts dropped or repeated. It recognises protobuf records, room messages and JSON, also inside each
/// other.
void Mutate(std::string& input, RandomGenerator& random, const ByteMutator& mutateBytes);

}  // namespace brix::fuzz
