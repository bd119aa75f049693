#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;
class AudioSource;
class CoupleEvent;

/// One couple, on its root: what the file says of them, their body language and their ways of leaving.
class CoupleController : public Behaviour {
 public:
  Ref<CoupleEvent> coupleEvent;  ///< Taken from the same object at creation.
  Ref<Object> rightTransform;    ///< The man's exit, and that of both when they leave together.
  Ref<Object> leftTransform;     ///< The woman's exit when they part.

  std::string ManName, ManAge, ManPersonality1, ManPersonality2;
  bool ManPersonality1Good = false, ManPersonality2Good = false;
  Ref<Animator> ManAnimator;
  Ref<Object> Man;
  AudioClip manHappy, manCry;
  Ref<AudioSource> sourceMan;

  std::string WomanName, WomanAge, WomanPersonality1, WomanPersonality2;
  bool WomanPersonality1Good = false, WomanPersonality2Good = false;
  Ref<Animator> WomanAnimator;
  Ref<Object> Woman;
  AudioClip womanHappy, womanCry, womanKiss;
  Ref<AudioSource> sourceWoman;

  /// Both stride for `t` seconds; the caller moves the couple.
  void WalkCouple(float t) { StartRoutine(Stride(t)); }

  // The leave sequences. Each ends by asking the standard hall, if there is one, for its next couple.

  void KissCouple() { StartRoutine(Kiss()); }
  void HappyCouple() { StartRoutine(Rejoice()); }
  void CryCouple() { StartRoutine(Cry()); }
  void WalkTogether() { StartRoutine(LeaveTogether()); }
  void WalkSeperate();
  void NewCouple() { StartRoutine(NextCouple(1.5f)); }

  // These send one partner away and ask for nobody.

  void CryMan() { StartRoutine(ManCries()); }
  void CryWoman() { StartRoutine(WomanCries()); }
  void ManWalk();
  void WomanWalk();

 private:
  void OnCreate() override;
  void SetWalking(bool walking);
  Routine Stride(float seconds);
  Routine Kiss();
  Routine Rejoice();
  Routine Cry();
  Routine ManCries();
  Routine WomanCries();
  Routine LeaveTogether();
  static Routine NextCouple(float delay);
};

}  // namespace vow
