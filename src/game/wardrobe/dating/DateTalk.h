#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/Once.h"

// A date at the table: an opening line, then questions, each answer leading to the next question or to an ending.
namespace vow {

class Animator;

/// A date's set-up. Shown, it begins the date.
class Tinder_StartDate : public Behaviour {
 public:
  static constexpr float kSettle = 2, kCut = 1, kOpeningLine = 3;

  Ref<Object> talkBubble;  ///< The partner's opening line.
  Ref<Animator> anim;      ///< The partner's.
  Ref<Object> normalCam, partnerCam, femaleCam;
  Ref<Object> firstQuestion;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnEnable() override { StartRoutine(Opening()); }
  Routine Opening();
};

/// One answer to a question: her line, the partner's reply, and what comes of it.
class Tinder_Conversation : public Behaviour {
 public:
  static constexpr float kBefore = 1, kBetween = 1, kResult = 3, kFade = 1, kReloadAfter = 0.5f;
  static constexpr float kWalkAfter = 0.5f, kWalk = 2.5f, kTurn = 0.25f;

  float talkAmount = 3;      ///< Seconds for each of the two lines.
  Ref<Object> nextQuestion;  ///< None for an ending.
  bool leaveTable = false;   ///< The partner walks off at the end.
  bool badDate = false;
  Ref<Object> badDateUI, goodDateUI;
  Ref<Object> femaleCamera, personCamera;
  Ref<Object> femaleTalkBubble, personTalkBubble;
  Ref<Animator> femaleAnim, personAnim;
  std::string femaleAnimName = "Talk", personAnimName = "Talk";
  Ref<Object> person, tableLeavePos;

  /// The answer's button. It takes the whole question away at once.
  void Option();

  void CheckWiring(Wiring& wiring) const override;

 private:
  Routine Talk();

  Once chosen_;
};

/// Marks the answers of one question.
class Tinder_ConversationParent : public Component {};

}  // namespace vow
