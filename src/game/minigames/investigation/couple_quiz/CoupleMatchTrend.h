#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Animator;

/// The couple quiz: three pages of two questions, each answered by both partners with a fixed yes or no, and then
/// the verdict. Approving always wins and rejecting always fails: the answers only show what the couple are like.
/// It begins a second after its object is first shown.
class CoupleMatchTrend : public Behaviour {
 public:
  // Seconds.
  static constexpr float kBeforeFirstPage = 1;
  static constexpr float kAnswering = 2, kBetweenPages = 2;
  static constexpr float kBeforeStanding = 1, kBeforeWalking = 1, kWalk = 2, kTurnToWalk = 1, kTurnToKiss = 0.5f;
  static constexpr float kWinDelay = 4, kFailDelay = 2;

  Ref<Object> UI1, UI2, UI3;  ///< The question pages. Hidden.
  Ref<Object> UI4;            ///< The verdict. Hidden.
  Objects tabelas;            ///< Shown during the questions.
  Ref<Animator> girlAnim, boyAnim;
  Ref<Object> manWalkPose, manRotationPose, womanWalkPose, womanRotationPose;

  // Page 1.
  void CheatedBefore() { Ask(0, false, true); }
  void MissYourEx() { Ask(0, true, false); }
  // Page 2.
  void IsMoneyImportant() { Ask(1, true, true); }
  void FriendEx() { Ask(1, false, false); }
  // Page 3.
  void LongDistanceWork() { Ask(2, false, false); }
  void IsAgeImportant() { Ask(2, false, false); }

  void Approve();
  void Reject();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  Routine FirstPage();
  void Ask(int page, bool sheSays, bool heSays);
  Routine Answer(int page, const char* hers, const char* his);
  Routine Approval();
  Ref<Object> Page(int page) const;

  std::array<Once, 3> asked_;
  Once judged_;
};

}  // namespace vow
