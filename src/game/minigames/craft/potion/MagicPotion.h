#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace vow {

class AudioSource;
class HapticSource;
class Image;
class MeshRenderer;
class Text;

/// What every part of the potion shares, published in `instance` by the first one made.
class Magic_References : public Behaviour {
 public:
  static inline Magic_References* instance = nullptr;

  Ref<MeshRenderer> waterRenderer;  ///< The cauldron's water; its first material's colour is the brew's.
  float colorChangeAmount = 0.3f;   ///< Seconds that a contact lets an ingredient's colour run on.
  Ref<Object> outMoveTargetReference;
  Ref<Object> correctPotion, falsePotion;  ///< The brew that is brought at the end, as it turned out.
  Ref<Object> finalPotionVFX, finalPotionTarget;
  bool gameWin = false;  ///< Set once, by a first pick of the right potion.
  Ref<Object> potionActionTarget;
  Template drop;
  std::vector<Ref<Object>> allPotions;
  float PotionDraggingSmoothness = 8;            ///< Of the drags, each a share of the distance a second.
  float potionPourAmount = 0.12f;                ///< Seconds between drops.
  Rect potionBounds, spoonBounds, pestleBounds;  ///< Of the drags, in world x and z.
  Ref<Object> spoon1, spoon2;
  Ref<Object> spoontActionTarget;
  float spoonDraggingSmoothness = 10;
  Ref<Object> pestle, pestleActionTarget;
  std::vector<Ref<Object>> skulls;  ///< Not yet hit.
  Ref<Object> bowlActionTarget, bowl;
  Ref<Object> cloudVFX;  ///< Dust, while the pestle is held.
  float pestleDraggingSmoothness = 10;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

/// One ingredient's share of the brew. Contacts in the cauldron let its colour run on for a moment at a time; two
/// seconds of running in all complete it.
class Magic_Painter : public Behaviour {
 public:
  static constexpr float kColourSeconds = 2;   ///< Of running, to complete an ingredient.
  static constexpr float kBarSeconds = 0.25f;  ///< That the bar takes to catch up.
  static constexpr float kManualSeconds = 2;   ///< Of the bowl's fill.

  Color targetColor;
  Ref<Image> colorFillAmount;  ///< Its parent is the bar's frame.
  Ref<Text> theName;
  bool isPaintingDone = false;
  bool isManual = false;  ///< Fills by itself, once set.

  bool IsPlaying() const { return burstLeft_ > 0; }
  /// A contact in the cauldron: runs the colour on for `Magic_References::colorChangeAmount`, unless it runs already.
  void Play();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Complete();

  float elapsed_ = 0;    ///< Seconds of running so far.
  float burstLeft_ = 0;  ///< Of the present run.
  float manual_ = 0;     ///< Seconds of the bowl's fill.
  Color from_;           ///< The brew's colour as it first ran.
  bool begun_ = false;
};

/// On a drop from a potion, and on a spoon: what it brews when it touches the water.
class Magic_PotionPourReference : public Behaviour {
 public:
  bool isSpawned = false;  ///< A drop, which counts as it enters; a spoon counts while it stirs.
  Ref<Magic_Painter> painter;
};

/// The cauldron's water, a trigger: drops that fall in and spoons that stir in it run their ingredients on.
class Magic_PourCollisionDetection : public Behaviour {
 public:
  Ref<Magic_Painter> painter;        ///< Of the last contact.
  Ref<Magic_Painter> manuelPainter;  ///< The bowl's.
  Ref<AudioSource> source;
  std::vector<AudioClip> pourDropSFX;
  Ref<HapticSource> hapticSource;

  /// The water takes the bowl's colour, over two seconds.
  void ManuelPaint();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnUpdate() override;
  void Splash(AudioSource& on);

  float manual_ = -1;  ///< Seconds into ManuelPaint, while it runs.
  Color manualFrom_;
};

/// The hints of the potion and its first step: the choice of a potion opens 7 s after the root is shown.
class Magic_TutorialController : public Behaviour {
 public:
  static constexpr float kChoiceSeconds = 5, kHintSeconds = 2;

  Ref<Object> potionTutCamera, selectPotionTut;
  std::vector<Ref<Collider>> potionsCollider;  ///< Off until the choice.
  Ref<Object> pourTut, pourInfo, mixerTut, mixerInfo, skullSelectTut, skullSelectInfo, skullMixTut, skullMixInfo;
  bool isPlayingTut = true;

  Routine PourTut();
  Routine MixerTut(float seconds);
  Routine SkullSelectTut();
  Routine SkullMixTut();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(PotionSelecTut()); }
  Routine PotionSelecTut();
  void HideTexts();
};

}  // namespace vow
