#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/Once.h"

// The pile of people to like or pass, one card on top.
namespace vow {

class AudioSource;
class Graphic;
class Tinder_MatchedListElementController;

/// A person's card, with the sound and the buzz of its flight beside it. Dragged past the threshold it is a like to the
/// right and a pass to the left; a shorter drag glides back. A like is a match, and a first date at once. It lies on a
/// parent of its own, which is hidden to remove it.
class Tinder_Card : public Behaviour {
 public:
  float swipeDistanceThreshold = 100;  ///< Screen units.
  float maxRotationAngle = 10;         ///< Degrees of tilt at the threshold.
  float returnSpeed = 5;
  Ref<Graphic> likeIcon, dislikeIcon;  ///< Fade in past the threshold.
  Ref<Object> thePerson;               ///< Has the person's match-list element.
  Ref<Object> nextOne, backOne;        ///< Set by the pile as the scene loads. The last card has no next one.
  Ref<Object> firstMatches, matchList, rematchPanel;
  bool isLast = false;  ///< Never switches the view.
  int index = 0;
  Ref<Object> likeTransform, dislikeTransform;  ///< Where it flies.

  Ref<Tinder_MatchedListElementController> matchedPerson;
  Ref<AudioSource> source;
  Vec2 originalPosition{0}, dragStartPosition{0};
  Quat originalRotation{1, 0, 0, 0};

  void OnBeginDrag(Vec2 pointer);
  void OnDragTo(Vec2 pointer);
  void OnEndDrag(Vec2 pointer);
  void LikeBTN();
  void DislikeBTN();
  void GoDate();

  /// Whether it has been liked or passed, which only happens once.
  bool IsDecided() const { return decided_.Taken(); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  friend class Tinder_CardStack;
  /// Opens the match list, or the rematch panel, in place of the pile after a date.
  bool SwitchView() const;
  void Choose(bool like);
  Routine ChooseEnd(bool like);
  Routine ReturnToOriginalPosition();
  void FadeIcons(float like, float dislike) const;
  Object& Holder() const { return *GetObject().Parent(); }

  Once decided_;
  bool dragging_ = false;
};

/// The pile, top card first. As it is shown it links each card still in it to the next one. When none is left it opens
/// what the cards would have opened after a date, or else the match list, in place of an empty pile.
class Tinder_CardStack : public Behaviour {
 public:
  std::vector<Ref<Tinder_Card>> cards;
  Ref<Object> matchList, rematchPanel;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnEnable() override;
};

}  // namespace vow
