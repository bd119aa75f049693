#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// Offers the personality quiz on its day, until it has been taken.
class PersonalityTestManager : public Behaviour {
 public:
  static constexpr int kScene = 7;

  Ref<Object> panel;  ///< Hidden at first.

  static bool HasTakenTest();
  void CheckAndShowTest();
  void CompleteTest();

 private:
  void OnStart() override;
};

/// The quiz's panel, beside the Image that is its backdrop. The result costs a ticket or a video watched to its end.
class PersonalityManager : public Behaviour {
 public:
  Ref<Object> bg;                      ///< The questions' area; small at first.
  Ref<Object> resultBlur;              ///< Hidden at first.
  Ref<Object> realResult;              ///< Hidden and small at first.
  Ref<Object> calmTXT, adventurerTXT;  ///< The two results.
  Ref<Object> rvButton;                ///< Bound to RevealBTN.

  int calmIndex = 0;  ///< Calm answers so far.

  void RevealBTN();
  void ResultEvent();
  void ExitBTN();

 private:
  void OnStart() override;
};

/// One of a question's two answers, beside its Button. Its parent is the question's page.
class PersonalityButton : public Behaviour {
 public:
  Ref<Object> nextQuestion;  ///< None on the last page.
  Ref<Object> secondBtn;     ///< The other answer.
  bool isCalm = false;

  Ref<PersonalityManager> personalityManager;

  void NextQuestion();

 private:
  void OnStart() override { personalityManager = GetObject().FindInParents<PersonalityManager>(); }
  void TurnPage();
};

}  // namespace vow
