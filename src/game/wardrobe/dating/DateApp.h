#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/ReturningHint.h"

// The way into the dating mode from a day, and the ways back out.
namespace vow {

class Text;

/// The phone on a day's start screen. It is free once every few scenes; before that it opens for a video.
class Tinder_DateAppBTN : public Behaviour {
 public:
  Ref<Object> rvWarning;  ///< The offer to open it before its time.
  Ref<Text> day;          ///< The scene from which it is free.
  Ref<Object> warning;    ///< The badge that says it is free now.

  void OpenTinder();
  /// The offer's buttons: a video when one is ready, or none. The app opens either way.
  void OpenTinderBTN(bool isRV);
  Routine OpenTinderDelay();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnUpdate() override;
  void Open();

  Once opening_;
};

/// Loads the level that the app was opened from, or has the loader find the saved one when that is not a level.
void ReturnFromDating();

/// The app's close button.
class Tinder_DateAppCloseBTN : public Behaviour {
 public:
  void CloseTinder();
  Routine CloseTinderDelay();

 private:
  Once closing_;
};

/// The panel that comes when every card has been swiped.
class Tinder_RematchBTNController : public Behaviour {
 public:
  /// Shuffles the passed cards back into the pile.
  void RematchBTN();
  void ExitBTN();
  Routine ExitDelay();

 private:
  Once leaving_;
};

/// The swipe hint: there at first, gone while a finger is down, and back two seconds after it lifts.
class Tinder_TutController : public Behaviour {
 public:
  Ref<Object> tut, tut2;

  void TutCtrl();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override { hint_.Update(); }

  ReturningHint hint_;
};

/// Marks the dating app.
class Tinder_Controller : public Component {};

}  // namespace vow
