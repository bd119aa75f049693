#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/DragScrub.h"
#include "game/core/shapes/MaterialPicker.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/PremiumPicker.h"

namespace vow {

class AudioSource;
class Collider;
class MeshRenderer;

/// The gift box day: a paper for the box, a gift in it, its four flaps folded, and the lid brought down onto it.
class Gift_GameFlow : public Behaviour {
 public:
  Ref<Object> giftPanel, texturePanel;  ///< The pickers' trays, hidden at first.
  Ref<Object> cover;                    ///< The lid, hidden at first, with a disabled Gift_CoverController.
  Ref<Collider> boxParts;               ///< The first flap's, disabled at first.
  Ref<Object> coverTarget;              ///< Where the lid is brought, over the box.
  Ref<Object> startCam, topCam, sideCam;

  // Each runs once, however often it is asked for.
  void ChooseGift();
  void CloseBoxParts();
  void CloseBoxCover();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(ChooseTexture()); }
  Routine ChooseTexture();
  Routine GiftStage();
  Routine FlapStage();
  Routine CoverStage();

  Once gift_, flaps_, cover_;
};

/// The box's paper. The third is unlocked by a video.
class Gift_ChooseBoxTexture : public MaterialPicker {
 public:
  std::vector<Ref<MeshRenderer>> boxMaterials;

  Gift_ChooseBoxTexture();

 private:
  std::vector<MeshRenderer*> Covered() const override;
  void Confirmed() override;
};

/// What goes in the box, which slides in from one side. The third is unlocked by a video.
class Gift_ChooseGift : public PremiumPicker {
 public:
  static constexpr float kSlide = 1.5f;  ///< Local units from the side.

  Ref<Object> gift1, gift2, gift3;

  Gift_ChooseGift();

  void Gift1() { Pick(0); }
  void Gift2() { Pick(1); }
  void Gift3() { Pick(kPremium); }
  void ConfirmBTN() { Confirm(); }

 private:
  void OnStart() override;
  void Apply(int option) override;
  void Confirmed() override;

  std::array<Vec3, kOptions> rest_{};  ///< Where each gift sits in the box, so a quick change of mind cannot move it.
};

/// Counts the folded flaps, and brings the lid at the fourth.
class Gift_CloseBoxManager : public Behaviour {
 public:
  static constexpr int kFlaps = 4;

  int index = 0;

 private:
  void OnUpdate() override;

  bool started_ = false;
};

/// A flap of the box, folded flat by a tap. Only the one whose collider is on can be tapped.
class Gift_CloseBoxPart : public Behaviour {
 public:
  static constexpr float kFoldSeconds = 0.5f;

  Ref<Collider> nextone;  ///< Empty on the last.
  Ref<Object> tut;
  Ref<AudioSource> source;  ///< The fold.

 private:
  void OnUpdate() override;
  void OnPress() override;
};

/// The lid, lowered by strokes down the screen until it sits on the box.
class Gift_CoverController : public Behaviour {
 public:
  static constexpr float kHintDelay = 1.5f;
  static constexpr float kReach = 0.1f;  ///< How near its place the lid must come, in world units.

  float moveSpeed = -0.25f;  ///< World units a second while the finger moves down; negative lowers it.
  Ref<Object> targetPos;
  Ref<Object> vfx, tut;
  Ref<AudioSource> source;
  bool reached = false;
  bool canMove = false;

  void OpenTut();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  DragScrub scrub_;
};

}  // namespace vow
