#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/Clip.h"

namespace vow {

/// Clips by name, and the parameters that go with them.
class ClipSet {
 public:
  Clip& Add(std::string name);
  /// For a clip of a derived kind, or one that has several names.
  void Add(std::string name, std::shared_ptr<const Clip> clip);
  /// Makes known a parameter that no clip names.
  void Declare(std::string parameter, float initial = 0);

  /// Null when there is none.
  std::shared_ptr<const Clip> Find(std::string_view name) const;
  /// Nothing when the set does not know the parameter.
  std::optional<float> InitialValue(std::string_view parameter) const;

  const auto& Clips() const { return clips_; }

 private:
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
  std::map<std::string, float, std::less<>> parameters_;
};

using SharedClips = std::shared_ptr<const ClipSet>;

}  // namespace vow
