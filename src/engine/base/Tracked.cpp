#include "engine/base/Tracked.h"

#include "engine/base/Errors.h"

namespace vow {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> unused;
};

/// Never freed, so that links held in statics can be read until the very end.
Slots& AllSlots() {
  static auto* slots = new Slots;
  return *slots;
}

}  // namespace

const std::uint32_t* Tracked::generations_ = nullptr;

Tracked::Tracked() {
  Slots& slots = AllSlots();
  if (slots.unused.empty()) {
    slots.unused.push_back(std::uint32_t(slots.generations.size()));
    slots.generations.push_back(1);
    generations_ = slots.generations.data();
  }
  id_ = {slots.unused.back(), slots.generations[slots.unused.back()]};
  slots.unused.pop_back();
}

Tracked::~Tracked() {
  ++AllSlots().generations[id_.slot];
  AllSlots().unused.push_back(id_.slot);
}

std::string Tracked::Describe() const { return TypeName(typeid(*this)); }

}  // namespace vow
