#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Names.h"

namespace vow {

class Image;

/// A radar that finds a thing by being held over it: while its trigger stays on a collider of the sought tag, its
/// fill grows from empty to full in two seconds. Anything that leaves the trigger empties it. What a find does is the
/// deriving radar's.
class HoldOverRadar : public Behaviour {
 public:
  static constexpr float kFound = 10;
  static constexpr float kGrowthPerSecond = 5;

  float timer = 0;
  Ref<Image> img;  ///< Filled to timer / kFound.
  std::string sought = std::string(kRingTag);

  void CheckWiring(Wiring& wiring) const override;

 protected:
  virtual void Found(Collider& thing) = 0;

 private:
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Reset();
};

}  // namespace vow
