/*
 * Takes the player through a personality quiz, from the offer to the result. The offer comes after
 * a delay in one scene; each answer then turns its own page and may add to the panel's calmIndex.
 * After the last page a blur covers the result until a video or a ticket leads to ResultEvent,
 * which picks the text from that count. The tweens are unscaled, so they also run while game time
 * is stopped.
 */
#include "game/wardrobe/quiz/Personality.h"

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiTweens.h"
#include "game/services/Rewarded.h"

namespace vow {
namespace {

constexpr const char* kTakenKey = "PersonalityTestTaken";
constexpr const char* kOfferedKey = "LastTestTime";
constexpr double kCoolDown = 48 * 60 * 60;  // Seconds.
constexpr int kAnswersForCalm = 3;

}  // namespace

void PersonalityTestManager::OnStart() {
  if (TheEngine().ActiveScene().Index() == kScene && !HasTakenTest()) {
    Invoke(&PersonalityTestManager::CheckAndShowTest, 3.5f);
  }
}

bool PersonalityTestManager::HasTakenTest() { return Prefs().GetInt(kTakenKey) == 1; }

void PersonalityTestManager::CheckAndShowTest() {
  // A test not yet taken skips the cool-down; the 48 hours, counted from the last offer, apply
  // once it has been taken.
  if (HasTakenTest() && Time().now - Prefs().GetFloat(kOfferedKey) < kCoolDown) return;
  panel->Show();
  Prefs().SetFloat(kOfferedKey, float(Time().now));
}

void PersonalityTestManager::CompleteTest() { Prefs().SetInt(kTakenKey, 1); }

void PersonalityManager::OnStart() {
  tween::Scale(*bg, 1, 1).Unscaled();
  tween::Fade(GetObject().Get<Image>(), 0.9f, 1).Unscaled();
}

void PersonalityManager::RevealBTN() {
  // The video and the ticket both lead to ResultEvent.
  RequestReward(*this, &PersonalityManager::ResultEvent,
                {.video = {.placement = "personality_test_result",
                           .event = "personality_test_result",
                           .reports = VideoReports::EventShowAttribution,
                           .resumeTime = true},
                 .grant = Grant::OnCompletionJoinedAfterShow,
                 .ticket = TicketOffer{Call(*this, &PersonalityManager::RevealBTN),
                                       Call(*this, &PersonalityManager::ResultEvent)}});
}

void PersonalityManager::ResultEvent() {
  // It takes half a second to shrink, in which a second press would be paid for too.
  rvButton->Hide();
  tween::Scale(*resultBlur, 0, 0.5f).Unscaled().OnComplete(*this, Hiding(resultBlur));
  realResult->Show();
  tween::Scale(*realResult, 1, 3).Ease(Ease::OutBounce).Unscaled();
  // Exactly one text is shown: 3 calm answers give the calm one, 2 give the adventurer.
  calmTXT->SetActive(calmIndex >= kAnswersForCalm);
  adventurerTXT->SetActive(calmIndex < kAnswersForCalm);
  // Leaves the completion event, so that the end of a later video doesn't run the reveal again.
  AdManager::RewardedVideoCompleted.Remove(*this, &PersonalityManager::ResultEvent);
}

void PersonalityManager::ExitBTN() {
  // A closing panel catches no touch, and it closes in real time: a panel that stops time may open over it at once.
  auto& backdrop = GetObject().Get<Image>();
  backdrop.blocksPointer = false;
  tween::Fade(backdrop, 0, 1.5f).Unscaled();
  tween::Scale(*bg, 0, 1.5f).Unscaled().OnComplete(*this, Hiding(GetObject()));
  LogInfo("Close Button RV");
}

void PersonalityButton::NextQuestion() {
  Object& button = GetObject();
  // Both answers are locked before the animation, or a second press within its one second could
  // turn the page and count twice.
  button.Get<Button>().interactable = secondBtn->Get<Button>().interactable = false;
  tween::Scale(*secondBtn, 0, 0.5f).Unscaled();
  tween::Scale(button, button.LocalScale() + 0.2f, 1).Unscaled().OnComplete(*this, [this] { TurnPage(); });
}

void PersonalityButton::TurnPage() {
  // A page without a next one is the last: the blurred result replaces the questions.
  if (nextQuestion) {
    nextQuestion->Show();
  } else {
    personalityManager->resultBlur->Show();
    personalityManager->bg->Hide();
  }
  if (isCalm) ++personalityManager->calmIndex;
  GetObject().Parent()->Hide();
}

}  // namespace vow
