#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Picture.h"

namespace vow {

class Image;

/// A row of step icons that stands in for the day banner while a minigame runs. The current step's icon is larger and
/// lit. It takes the banner's place as it starts; callers find it by type.
class ProcessIndicators : public Behaviour {
 public:
  static constexpr float kCurrentScale = 1.3f;
  static constexpr float kSeconds = 0.5f;

  std::vector<Ref<Image>> indicators;  ///< In the order of the steps.
  Picture selectedBG, defaultBG;
  Ref<Object> processParent;  ///< The row.
  Ref<Object> dayUi;          ///< The day banner. Optional.

  /// Marks step `index`. A step the row does not have is a reported fault.
  void Process(int index);
  /// Puts the day banner back.
  void CloseProcess();

 private:
  void OnStart() override;
};

}  // namespace vow
