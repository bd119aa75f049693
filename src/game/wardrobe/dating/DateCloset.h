#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/Once.h"
#include "game/core/shapes/Visibility.h"
#include "game/wardrobe/closet/ClosetKeys.h"

// Getting ready for a date: the closet, and a cat with an eye for hair and dresses.
namespace vow {

class Animator;
class Control;
class Date_ClosetItemController;
class Date_MainCharacterAppearance;
class ParticleSystem;
class Tinder_MatchedListElementController;

/// The date closet. The pile and the match list open it by showing `dateDress`, and its exit leads to the date.
class Date_ClosetController : public Behaviour {
 public:
  std::vector<Ref<Date_ClosetItemController>> hair, dress;
  Ref<Tinder_MatchedListElementController> listElementController;  ///< Whose date it is.
  Ref<Object> hairPanel, dressPanel;
  Ref<Object> closetCam;
  Ref<Object> dateDress;  ///< The closet's own set; this lies on it.

  void OpenHairPanel();
  void OpenDressPanel();
  /// Once a visit: the exit button, or the last choice of the cat's.
  void ExitCloset();
  Routine ExitClosetDelay();

  void CheckWiring(Wiring& wiring) const override;

 private:
  Once exiting_;
};

/// The cat stylist: a pair of hairdos to choose from, then a pair of dresses. What it puts on is not saved.
class Date_CatController : public Behaviour {
 public:
  Ref<Date_ClosetController> closetController;
  Ref<Date_MainCharacterAppearance> appearance1, appearance2;  ///< Both wear each choice.
  Ref<ParticleSystem> changeHairVFX, changeDressVFX;           ///< Each has an AudioSource beside it.
  Ref<Animator> judgeAnim;                                     ///< Triggers "Left" and "Right".
  Ref<Animator> catAnim;                                       ///< Trigger "Choose", for each new pair.
  Ref<Object> hairParent, dressParent;
  Objects hairs, dresses;  ///< Offers: a pair of bubbles each.
  Ref<Object> changeBTN;   ///< The shuffle button in use.
  Ref<Object> CBRV;        ///< Shuffles for a ticket or a video.

  /// For a ticket or a video, granted a moment after the show.
  void ChangeRV();
  void Change();

  /// Shows one of `offers` at random, if any.
  static void ShowOneOf(const Objects& offers);
  /// Puts it on both appearances, with a puff and a sound.
  void Wear(ClosetType type, int index);

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void ShuffleNow();
  void Shuffle(Objects& offers);

  bool shuffling_ = false;
};

/// One of the two bubbles of an offer.
class Date_BubbleController : public Behaviour {
 public:
  Ref<Date_CatController> catController;  ///< Found at the first frame, unless set.
  Ref<Control> otherBTN;
  Ref<Object> thisParent;  ///< The group of offers, hidden once the choice is made.
  Ref<Object> nextParent;  ///< The group shown after it; none for the dresses.
  Ref<Object> otherOne;    ///< The other bubble.
  Ref<Object> selectedIMG, rvIMG;
  Ref<Object> leftTXT, rightTXT;
  Ref<Object> target;  ///< Where the chosen one's holder goes.
  bool isLeft = false, isDress = false, isRV = false;
  int index = 0;  ///< Of the hairdo or dress.

  void Select();
  /// For a ticket or a video.
  void SelectRV();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine Choose();
  Object& Holder() const { return *GetObject().Parent(); }
};

/// Introduces the cat on the first visit, and keeps the rest of the closet back while its finger shows.
class DateCatSave : public Behaviour {
 public:
  Ref<Object> dateCat, finger;
  Objects closeobjs;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool holding_ = false;
};

/// Marks an offer.
class Date_BubbleParent : public Component {};

}  // namespace vow
