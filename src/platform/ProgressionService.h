#pragma once

#include <string>

#include "engine/scene/Engine.h"

namespace vow {

enum class Progression { Start, Complete };

/// Follows the player from level to level.
class ProgressionService : public System {
 public:
  virtual void Initialize() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void Send(Progression status, const std::string& kind, const std::string& level) = 0;
};

}  // namespace vow
