#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace vow {

class GuestLevel_TheGuestController;

/// The queue at the door: one guest at a time walks up to the checkpoint.
class GuestLevel_GameFlow : public Behaviour {
 public:
  static constexpr float kFirstGuestSeconds = 3;  ///< From the door check's start to the first guest's walk.

  std::vector<Ref<GuestLevel_TheGuestController>> guests;  ///< In the order they come; the last one ends the level.
  int guestIndex = 0;                                      ///< Whose turn it is.

  /// Calls up the guest whose turn it is; past the end of the list, nothing.
  void NextGuest();
  /// A guest who is gone through or away gives the turn to the next.
  void HandOn();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(StartBook()); }
  Routine StartBook();
};

}  // namespace vow
