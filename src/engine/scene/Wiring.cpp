/*
 * Gathers what is wrong with the links of a built scene as readable messages. WiringFaults walks
 * the tree and gives each component a fresh Wiring, on which its CheckWiring runs the checks. A
 * failed check adds a message instead of throwing, so one pass can report many faults. Rules
 * stated by a builder are attached as components, and so the same walk meets them.
 */
#include "engine/scene/Wiring.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace vow {

void Wiring::Gesture(const Ref<Animator>& animator, std::string_view name) {
  // Returns at once, since the next check reads through the link.
  if (!animator) return Fault(fmt::format("the animator for \"{}\" is not linked", name));
  if (!animator->Knows(name))
    Fault(fmt::format("the animator of {} does not know \"{}\"", animator->GetObject().Path(), name));
}

void Wiring::Tagged(const Ref<Object>& object, std::string_view tag) {
  if (!object) return Fault(fmt::format("the object tagged \"{}\" is not linked", tag));
  if (object->tag != tag) Fault(fmt::format("{} is not tagged \"{}\"", object->Path(), tag));
}

void Wiring::Line(const Ref<Object>& bubble, const AudioClip& clip, float seconds, std::string_view field) {
  Need(bubble, field);
  // A clip of 3.005 s passes for a line of 3 s; one of 3.02 s is a fault.
  constexpr float kRounding = 0.01f;
  if (clip.Length() > seconds + kRounding) {
    Fault(fmt::format("the voice of {} lasts {:.2f} s, longer than its line of {:g} s", field, clip.Length(), seconds));
  }
}

void Wiring::Holds(bool condition, std::string_view rule) {
  if (!condition) Fault(fmt::format("it needs {}", rule));
}

void Wiring::Fault(std::string what) { faults_.push_back(fmt::format("{}: {}", component_.Describe(), what)); }

namespace {

// Holds a rule until the wiring is checked; the condition is evaluated then, not when it is
// stated.
class StatedRule final : public Component {
 public:
  StatedRule(std::string rule, std::function<bool()> holds) : rule_(std::move(rule)), holds_(std::move(holds)) {}
  void CheckWiring(Wiring& wiring) const override { wiring.Holds(holds_(), rule_); }

 private:
  std::string rule_;
  std::function<bool()> holds_;
};

void Collect(const Object& object, std::vector<std::string>& faults) {
  for (const auto& component : object.Components()) {
    Wiring wiring(*component);
    component->CheckWiring(wiring);
    faults.insert(faults.end(), wiring.Faults().begin(), wiring.Faults().end());
  }
  // Parents come before their children in the list, and whether an object is active is not asked.
  for (const Object* child : object.Children()) Collect(*child, faults);
}

}  // namespace

void StateRule(Object& where, std::string rule, std::function<bool()> holds) {
  where.Add<StatedRule>(std::move(rule), std::move(holds));
}

std::vector<std::string> WiringFaults(const Object& root) {
  std::vector<std::string> faults;
  Collect(root, faults);
  return faults;
}

}  // namespace vow
