#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace vow {

class CoupleController;
class NotebookController;
class SignPart;

/// What both kinds of hall have: a queue of couples, and the desk at which each is judged.
class CoupleQueue : public Behaviour {
 public:
  std::vector<Ref<CoupleController>> couples;  ///< In the order they are judged.
  Ref<vow::SignPart> SignPart;
  Ref<vow::NotebookController> NotebookController;
  Ref<Object> notebookPose1, notebookPose2;  ///< At rest, and held up for reading.
  Ref<Object> JudgementUI;                   ///< The verdict buttons.
  Ref<Object> signCam;

  int coupleNum = 0;   ///< Verdicts given, and so the index of the couple to be judged.
  int falseCount = 0;  ///< Wrong verdicts.

  /// Having judged them all is a wiring fault.
  CoupleController& CurrentCouple() const;

  /// Raises the couple file after `t` seconds.
  virtual void Judgement(float t) = 0;
  // The desk's three buttons.
  virtual void Approve() = 0;
  virtual void Reject() = 0;
  virtual void SignFinish() = 0;

 protected:
  /// Hides the verdict buttons and looks at the board, which takes ink after `delay` seconds.
  Routine SignPartOpen(float delay);
  void CloseSigning();
  void LowerNotebook();
};

}  // namespace vow
