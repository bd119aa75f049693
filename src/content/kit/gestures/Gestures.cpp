/*
 * Assembles the library of clips once and hands out sets that give its clips other names. Aliases
 * and recast roles share the library's clip instead of building a new one, and both fail loudly on
 * an unknown name.
 */
#include "content/kit/gestures/Gestures.h"

namespace vow {
namespace {

/// Other names by which the game asks for a clip.
constexpr std::pair<const char*, const char*> kAliases[] = {
    {"Chair", "Sit"},    {"Clapping", "Clap"}, {"HandWave", "Wave"},   {"Die", "Dead"},
    {"Hit", "HitOne"},   {"Win", "Cheer"},     {"Fail", "Dissapoint"}, {"Yes", "Nod"},
    {"No", "HeadShake"}, {"Finish", "Kiss"},   {"Head", "Dizzy"},      {"Body", "Charge"},
};

std::shared_ptr<const Clip> Require(const ClipSet& set, const char* name) {
  auto clip = set.Find(name);
  if (!clip) ThrowFault(fmt::format("there is no gesture \"{}\"", name));
  return clip;
}

}  // namespace

const SharedClips& AllGestures() {
  static const SharedClips library = [] {
    const auto set = std::make_shared<ClipSet>();
    // The chapters come first, because every alias must find its target already in the set.
    for (const auto add : {AddStances, AddTalks, AddFeelings, AddActions, AddStunts, AddDances, AddCombat}) add(*set);
    for (const auto& alias : kAliases) set->Add(alias.first, Require(*set, alias.second));
    return set;
  }();
  return library;
}

SharedClips Recast(std::initializer_list<std::pair<const char*, const char*>> roles) {
  // Naming a vector picks the other overload; passing the list itself would call this function
  // again without end.
  return Recast(std::vector(roles));
}

SharedClips Recast(const std::vector<std::pair<const char*, const char*>>& roles) {
  const auto set = std::make_shared<ClipSet>();
  for (const auto& role : roles) set->Add(role.first, Require(*AllGestures(), role.second));
  return set;
}

}  // namespace vow
