#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class Button;
class SignPart;

/// Guides the first signing, in any hall: approve, sign, finish.
class TutorialLevel_TutController : public Behaviour {
 public:
  Ref<Object> infoParent;  ///< Over all the hints; hidden at first.
  Ref<Object> approveInfo, aproveFinger;
  Ref<Object> signInfo;
  Ref<Object> acceptSignInfo, acceptSignFinger;
  Ref<Object> signFinishUi;  ///< Revealed by a finger that is held for 2 s.
  /// Seconds that each text stays.
  float AproveInfoTime = 0, SignInfoTime = 0, FinishSignInfoTime = 0;

  Ref<SignPart> signPart;  ///< Found at the start.

  /// The approve button.
  void SignTutorial() { StartRoutine(SignHint()); }
  void OpenSignFinishUi() { signFinishUi->Show(); }
  /// The finish button, which ends the tutorial.
  void CloseAfterSign();

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine ApproveHint();
  Routine SignHint();
  Routine FinishHint();
};

/// Guides the first couple of a three-couple hall: until signing begins, approving is the only way on.
class WeddingTutorial : public Behaviour {
 public:
  Ref<Button> rejectButton;
  Ref<Object> handTutorial;

  bool control = false;  ///< The hint has been scheduled.

  void FirstCouple();

 private:
  void OnUpdate() override;
};

}  // namespace vow
