#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/DragAtDepth.h"
#include "game/core/shapes/EntranceEffect.h"
#include "game/core/shapes/LocalPose.h"
#include "game/core/shapes/MaterialPicker.h"
#include "game/core/shapes/Once.h"

namespace vow {

class AudioSource;
class MeshRenderer;

/// How the envelope's pieces come on stage: Drop.
using Envolpe_ObjectEffects = EntranceEffect;

/// The envelope day: two names onto the letter, five stickers, a texture for the envelope, and a tap to seal it.
class Envolpe_GameFlow : public Behaviour {
 public:
  static constexpr float kLetterAway = -5;  ///< World x that the letter flies off to.

  Ref<Object> names, stickers;  ///< Hidden until their stages.
  Ref<Object> paper;            ///< The letter. Has a disabled Envolpe_Merge.
  Ref<Object> envolpe;          ///< Hidden until the texture stage. Its animator has the trigger "Close".
  Ref<Object> textureChangePanel;
  Ref<Object> mergeTarget;  ///< Where the letter slides into the envelope, in the envelope.
  Ref<Object> zarfTarget;   ///< The envelope in front of the camera, in the camera's space.
  Ref<Object> paperTarget;  ///< The letter's pose in the envelope.
  Ref<Object> startCam, cam1, cam2, cam3;

  // Each runs once, however often it is asked for.
  void PlaceStickers();
  void ChooseEnvolpeTexture();
  void MergePaperAndEnvolpe();
  void Finish();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(PlaceNames()); }
  Routine PlaceNames();
  Routine StickersIn();
  Routine TextureStage();
  Routine Merge();
  Routine Seal();

  Once stickers_, texture_, merge_, finish_;
};

/// Counts the names in place, and opens the stickers at the second.
class Envolpe_PlaceNameManager : public Behaviour {
 public:
  static constexpr int kNames = 2;

  int index = 0;
  bool isLoadedNextEvent = false;

 private:
  void OnUpdate() override;
};

/// A name to drag onto its own place on the letter, which shows while the name is held.
class Envelope_PlaceName : public Behaviour {
 public:
  static constexpr float kHintDelay = 1.2f;
  static constexpr float kFollowRate = 10;

  Ref<Object> placement;  ///< Its place: a trigger, shown only while the name is pressed.
  Ref<Object> tut;        ///< Optional.
  Ref<Envolpe_PlaceNameManager> manager;
  Ref<AudioSource> source;  ///< Its own object's: the sound as it falls into place.
  bool canMove = true;

  void OpenTUT();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnTriggerEnter(Collider& other) override;

  DragGrip grip_;
};

/// Counts the stickers stuck on, and opens the texture stage at the fifth.
class Envolpe_PlaceStickersManager : public Behaviour {
 public:
  static constexpr int kStickers = 5;

  int index = 0;
  bool isLoadedNextEvent = false;

 private:
  void OnUpdate() override;
};

/// A sticker to drag onto the letter. Let go off it, it goes back where it was picked up.
class Envolpe_PlaceStickers : public Behaviour {
 public:
  static constexpr const char* kPaperTag = "EnvolpePaper";
  static constexpr float kHintDelay = 1.5f;
  static constexpr float kReturnSeconds = 0.5f;

  Ref<Object> tut;  ///< Optional.
  Ref<Envolpe_PlaceStickersManager> manager;
  Ref<AudioSource> source;
  bool canMove = true;
  bool canPlace = false;  ///< It lies over the letter.

  void OpenTut();

 private:
  void OnStart() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  DragGrip grip_;
  std::optional<LocalPose> start_;  ///< Taken at the first press.
};

/// The envelope's paper. The third is unlocked by a video.
class Envolpe_ChooseTexture : public MaterialPicker {
 public:
  Ref<MeshRenderer> envolpeMaterial;
  Ref<MeshRenderer> flapMaterial;  ///< The flap's, which is a part of its own so that it can close.

  Envolpe_ChooseTexture();

 private:
  std::vector<MeshRenderer*> Covered() const override { return {envolpeMaterial.Get(), flapMaterial.Get()}; }
  void Confirmed() override;
};

/// The letter's last tap: in it goes.
class Envolpe_Merge : public Behaviour {
 public:
  static constexpr float kHintDelay = 0.5f;

  Ref<Object> tut;  ///< Optional.
  bool isLoadedNextEvent = false;

  void OpenTut();

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// A tap anywhere that folds the letter and opens the texture stage at once. Day 25 has none: its names and stickers
/// lead there.
class Envolpe_FoldPaper : public Behaviour {
 public:
  bool isLoadedNextEvent = false;

 private:
  void OnUpdate() override;
};

}  // namespace vow
