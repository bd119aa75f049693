#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/ReturningHint.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Timeline;

/// Shows a hint once the player has left the screen alone for a while. It then stays.
class All_TutorialController : public Behaviour {
 public:
  Ref<Object> tut;
  float openDelay = 0;  ///< Seconds from the start; after a release it is 2.

 private:
  void OnStart() override { hint_.Start({tut}, openDelay); }
  void OnUpdate() override;

  ReturningHint hint_;
};

/// The cat guide's pages. On the panel, beside the Image that is its backdrop.
class CatTutorial : public Behaviour {
 public:
  Objects texts;          ///< The pages; only the first is shown at first.
  Ref<Object> cat;        ///< Hidden and small at first; grows to scale 1.
  Ref<Object> finger;     ///< Shown after the last page, with `isFinger`.
  bool isFinger = false;  ///< End on the finger, in place of closing.
  float openTimer = 0;    ///< Seconds before the cat appears.
  float closeTimer = 0;   ///< Seconds that AutoClose waits.

  int index = 0;  ///< The page shown.

  /// Turns the page, or ends the guide.
  void SkipBTN();
  Routine AutoClose();

 private:
  void OnStart() override { StartRoutine(Appear()); }
  Routine Appear();
};

/// Reveals the skin panel step by step, between two cut-scenes.
class TutorialLevelClothPart : public Behaviour {
 public:
  Ref<Object> skinPanel, tutorialText, continueButton;  ///< Shown in this order.
  Ref<Object> currentTimeline, newTimeline;

  /// The continue button.
  void SkinChangeDone();

 private:
  void OnStart() override { StartRoutine(Reveal()); }
  Routine Reveal();
};

/// On a button that skips a cut-scene's talk; it hides itself once the talk is over.
class TimelineSkipTalk : public Behaviour {
 public:
  Ref<Timeline> timeline;
  float targetTime = 0;  ///< Where on the timeline the talk ends.

  void JumpToTime();

 private:
  void OnUpdate() override;
};

/// Takes the tutorial cut-scene's start signal, which needs no answer.
class TutorialTimelineController : public Behaviour {
 public:
  void GameStart() {}
};

}  // namespace vow
