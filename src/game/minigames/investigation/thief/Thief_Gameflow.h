#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// The robbery's stages, one after the other: the x-ray search, the search for the thief's print, and the match.
/// One a level, found by type.
class Thief_Gameflow : public Behaviour {
 public:
  // In seconds.
  static constexpr float kBeforeSwitch = 1;
  static constexpr float kFadeSeconds = 3, kFadeCovered = 0.5f;  ///< The cover, and the swap behind it.
  static constexpr float kBeforeGlass = 1;
  static constexpr float kBeforeMatch = 2;  ///< The camera's move to the match, before its props come.
  static constexpr float kMatchPunch = 0.1f, kMatchPunchSeconds = 1;
  static constexpr int kMatchPunchVibrato = 5;

  Ref<Object> microscobeCam, searchPrintCam, xRayCam;
  Ref<Object> xRayScene;  ///< The room of the print search.
  Ref<Object> xRay;       ///< The lens.
  Ref<Object> microscobeObjs, fingerPrintObjs;
  Ref<Object> magnyfyingGlass;

  /// From the x-ray search to the print search. Run it on the caller's own object.
  Routine OpenResearchScene();
  /// From the print search to the match.
  Routine StartFingerPrintMatch();

  /// The tap search looks at one thing at a time: true if nothing else is being looked at, and the search is not over.
  [[nodiscard]] bool TakeLook();
  void EndLook() { looking_ = false; }

  void CheckWiring(Wiring& wiring) const override;

 private:
  bool looking_ = false;
  bool matching_ = false;
};

}  // namespace vow
