/*
 * Keeps clips under their names and answers what value a parameter starts with, whether it was
 * declared or is merely mentioned by a clip.
 */
#include "engine/animation/ClipSet.h"

namespace vow {

Clip& ClipSet::Add(std::string name) {
  const auto clip = std::make_shared<Clip>();
  Add(std::move(name), clip);
  return *clip;
}

// A clip already under that name is replaced.
void ClipSet::Add(std::string name, std::shared_ptr<const Clip> clip) { clips_[std::move(name)] = std::move(clip); }

void ClipSet::Declare(std::string parameter, float initial) { parameters_[std::move(parameter)] = initial; }

std::shared_ptr<const Clip> ClipSet::Find(std::string_view name) const {
  const auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : found->second;
}

std::optional<float> ClipSet::InitialValue(std::string_view parameter) const {
  // Clips without a speed or variant parameter hold an empty name, which would match here.
  if (parameter.empty()) return std::nullopt;
  if (const auto found = parameters_.find(parameter); found != parameters_.end()) return found->second;
  for (const auto& [name, clip] : clips_) {
    if (clip->speedParameter_ == parameter) return clip->initialSpeed_;
    // Variants start at 0, so "Walk" first looks for "Walk0".
    if (clip->variantParameter_ == parameter) return 0.f;
  }
  return std::nullopt;
}

}  // namespace vow
