#include "engine/core/Object.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace brix {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

/// Never destroyed: static objects may ask about each other while the process ends.
Slots& AllSlots() {
    static auto* slots = new Slots();
    return *slots;
}

}  // namespace

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        ObjectId::generations = slots.generations.data();
    }
    id.slot = slots.free.back();
    id.generation = slots.generations[id.slot];
    slots.free.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!IsAlive()) return;
    ++AllSlots().generations[id.slot];
    AllSlots().free.push_back(id.slot);
}

void ThrowAbsentReference(const char* where) {
    // Of the function's signature, only the template argument at its end says anything.
    const std::string_view signature = where;
    const std::size_t start = signature.rfind("= ") + 2;
    throw std::logic_error("use of an absent " + std::string(signature.substr(start, signature.size() - start - 1)));
}

}  // namespace brix
