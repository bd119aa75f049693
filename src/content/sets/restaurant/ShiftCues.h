#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class CharacterController;
class Maid_CoupleController;
class Maid_Meal;
class Maid_PlayerManager;
class Maid_TableController;

/// What the shift sounds and feels like, read off its rules: her steps, the plates taken up and set down, a bell as a
/// couple orders, a chime for a right meal, a buzz for each unhappy couple (and a face on the row turned cross), the
/// clink of a tip, the chef's plates landing, and the last ten seconds ticking. It decides nothing.
class ShiftCues : public Behaviour {
 public:
  Ref<Maid_PlayerManager> manager;
  Ref<CharacterController> walker;
  std::vector<Ref<Object>> crosses;  ///< One a possible unhappy couple, shown as each one leaves.
  std::vector<Ref<Maid_CoupleController>> couples;
  std::vector<Ref<Maid_TableController>> tables;
  std::vector<Ref<Maid_Meal>> meals;
  Ref<AudioSource> steps, lift, serve, order, right, sulk, tip, refill, tick;

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool handFull_ = false;
  int unhappy_ = 0;
  std::vector<bool> waiting_, eating_, tipShown_, stocked_;
  float sinceStep_ = 0;
  int lastSecond_ = -1;
};

ShiftCues& AddShiftCues(Object& maid, Maid_PlayerManager& manager, CharacterController& walker);

}  // namespace vow
