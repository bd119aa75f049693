#pragma once

#include "game/ceremony/special/VisitorIntro.h"

namespace vow {

class WeddingPart;

/// A visitor asks for the grooms' identity cards to be checked.
class IDControlStart : public VisitorIntro {
 public:
  static constexpr float kTalk1Seconds = 4.5f, kTalk2Seconds = 4.5f;
  IDControlStart() : VisitorIntro(kTalk1Seconds, kTalk2Seconds) {}

 private:
  Routine ManStartAndWalk() override { return StrollAndTalk(); }
};

/// On the event object of a couple whose groom has a card to show.
class IDLevelCouple : public Behaviour {
 public:
  Ref<Object> button;  ///< Bound to IDControlLevel::CheckID.

 private:
  void OnStart() override { StartRoutine(StartEvent()); }
  Routine StartEvent();
};

/// The look at the current groom's card. An arrest settles the day; a pass hands the couple back to the hall.
class IDControlLevel : public Behaviour {
 public:
  static constexpr const char* kCardTag = "Trigger";

  Ref<WeddingPart> judgement;  ///< Found at the start.
  Ref<Object> cardCam;
  Ref<Object> cardPose;  ///< Of the card in close-up, with its scale.
  Ref<Object> CardUI;
  Objects cardTutorials;
  Ref<Object> info;  ///< Shown with the hints.
  // By couple.
  Objects arrestTimelines;
  std::vector<bool> arrest;  ///< Arresting that groom is right.

  Ref<Object> handCardTransform;  ///< Where the card goes back to.

  Ref<Object> selectedObject;  ///< The card that is being looked at.
  Ref<Object> HandPose;        ///< Its parent before that.
  bool select = false;         ///< A tap on a card is taken.

  void CheckID() { StartRoutine(CheckIDEvent()); }
  void Arrest();
  void Pass();
  void CardTutorial(bool shown) const { SetAllActive(cardTutorials, shown); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine CheckIDEvent();
  Routine CardCloserCam();
  Routine ArrestHim();
  void ReturnCard();
};

}  // namespace vow
