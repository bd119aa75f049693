#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"

namespace vow {

class Animator;
class AudioSource;
class Graphic;
class GuestLevel_GameFlow;
class GuestLevel_IDController;
class GuestLevel_References;
class Guest_PenController;
class MeshRenderer;

/// A guest of the door check, or the cop who chases the ones turned away. A guest walks up to the checkpoint when
/// the queue calls, is judged once, whichever tool gives the verdict, and goes in, runs, or leaves in a sulk.
class GuestLevel_TheGuestController : public Behaviour {
 public:
  // In seconds of game time.
  static constexpr float kTalkPause = 0.5f;  ///< At the checkpoint, before the verdict can be given.
  static constexpr float kBeforeReaction =
      1;                                      ///< From the pen's or the tool's step to the cheer, the fear or the sulk.
  static constexpr float kVideoGrace = 0.2f;  ///< From the special guest's video to her rejection.
  static constexpr float kEndDelay = 3.5f;    ///< From a deciding verdict to the win or fail panel's call.

  Vec3 initialPosition;  ///< Where the scene started it; the cop jumps back here after each chase.
  Ref<Animator> anim;
  Ref<AudioSource> source;     ///< Its own voice; for the sulk, the clip it holds.
  Ref<AudioSource> runSource;  ///< Footsteps at the start of a run.
  AudioClip yeehowSFX;         ///< The cheer before the walk inside.
  Ref<Guest_PenController> guest_PenController;
  Ref<GuestLevel_References> guest_References;   ///< Found at the start.
  Ref<GuestLevel_GameFlow> guestLevel_GameFlow;  ///< Found at the start.

  bool isMovingCheckpoint = false, isMovingInside = false, isMovingOutside = false, isRunningFromTheCop = false;
  bool isCop = false;
  bool isBadGuy = false;    ///< Letting this one in loses the day.
  bool theLastOne = false;  ///< The verdict on this one ends the day.
  bool hasTalked = false;

  float moveSpeed = 1.6f;  ///< Metres a second; twice that for a run.
  float runDelayValue = 0.5f, moveInsideDelayValue = 0.8f, moveCheckPointDelayValue = 0;

  Ref<Object> colorButtons;             ///< The verdict's controls, shown at the checkpoint.
  Ref<Object> drawCamera;               ///< The close-up while the verdict is given.
  Ref<Object> drawPen;                  ///< The pen that writes the tick or the cross.
  Ref<MeshRenderer> penInk;             ///< The pen's renderer, coloured by the verdict.
  Ref<Graphic> rejectDraw, aproveDraw;  ///< The cross and the tick on the list, see-through until written.
  Ref<Object> info;                     ///< A hint shown with the controls.
  Ref<Object> skipUI, skipUI2;
  /// A guest who carries a card: their controls wait until it has been read and handed back.
  Ref<GuestLevel_IDController> idCard;

  // The verdict buttons. Each gives this guest's one verdict; later ones, and any once the day is decided, do nothing.
  void RightBTN();
  void LeftBTN();
  // The special guest's own three.
  void GlitzaraAprove();
  void GlitzaraReject();
  void GlitzaraRejectNormal();

  /// True for the first verdict on this guest, if the day is not decided yet. Every tool asks it before judging.
  [[nodiscard]] bool TakeVerdict();
  bool Judged() const { return judged_.Taken(); }
  /// Ends the day if this verdict decides it: letting in a bad guest loses, and any other verdict on the last one wins.
  void Conclude(bool approved) const;

  Routine TalkDelay();
  Routine RunDelay();
  Routine MoveInsideDelay();
  Routine MoveOutsideDelay();
  Routine MoveCheckPointDelay();
  Routine OnRewardedVideoCompleted();
  /// Opens the verdict's controls and close-up, once the guest has been heard (and their card read).
  void OpenVerdict();

  void MoveToTheCheckpoint();
  void RunFromTheCop();
  void MoveInside();
  void MoveOutside();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  /// One frame of a walk: true on arrival.
  bool Step(const Object& target, float speed, float turnSeconds, const char* gait);
  void Mark(Color ink, Graphic& mark);

  Once judged_;
  Vec3 startEuler_{0};
};

}  // namespace vow
