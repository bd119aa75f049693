/*
 * Steps a couple through three question pages and a verdict page. Ask hides the current page and
 * starts Answer, which plays both partners' replies and shows the next page. After the third
 * question, Approve or Reject ends the minigame as a win or a loss. The Once flags carry the
 * state: asked_ keeps the questions in order, and judged_ is shared by both verdicts so that one
 * excludes the other.
 */
#include "game/minigames/investigation/couple_quiz/CoupleMatchTrend.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"

namespace vow {

void CoupleMatchTrend::OnStart() { StartRoutine(FirstPage()); }

Routine CoupleMatchTrend::FirstPage() {
  co_await Seconds(kBeforeFirstPage);
  UI1->Show();
}

void CoupleMatchTrend::Ask(int page, bool sheSays, bool heSays) {
  // Page 1 is refused until page 0 has been taken, and the refusal comes before Take, so page 1
  // can still be answered later.
  if (page > 0 && !asked_[page - 1].Taken()) return;
  if (!asked_[page].Take()) return;
  Page(page)->Hide();
  StartRoutine(Answer(page, sheSays ? "Yes" : "No", heSays ? "Yes" : "No"));
}

// The gesture names are string literals from Ask, so the pointers stay valid across the waits. The
// same names are used to clear the bools, which ends the gesture before the next page.
Routine CoupleMatchTrend::Answer(int page, const char* hers, const char* his) {
  girlAnim->SetBool(hers, true);
  boyAnim->SetBool(his, true);
  co_await Seconds(kAnswering);
  girlAnim->SetBool(hers, false);
  boyAnim->SetBool(his, false);
  co_await Seconds(kBetweenPages);
  Page(page + 1)->Show();
}

void CoupleMatchTrend::Approve() {
  // The order of the two tests matters: a press before the third question stops at the first one
  // and leaves judged_ free for the real verdict.
  if (!asked_[2].Taken() || !judged_.Take()) return;
  UI4->Hide();
  StartRoutine(Approval());
}

Routine CoupleMatchTrend::Approval() {
  co_await Seconds(kBeforeStanding);
  HideAll(tabelas);
  girlAnim->SetTrigger("Stand");
  boyAnim->SetTrigger("Stand");
  co_await Seconds(kBeforeWalking);
  girlAnim->SetBool("Walk", true);
  boyAnim->SetBool("Walk", true);
  for (const auto& [walker, pose] : {std::pair{boyAnim, manWalkPose}, {girlAnim, womanWalkPose}}) {
    Object& body = walker->GetObject();
    // The tweens are not awaited, so both partners move and turn together. The wait of kWalk below
    // matches the move's length, and the turn to the kiss starts once they have arrived.
    tween::Move(body, pose->Position(), kWalk);
    tween::Rotate(body, pose->Euler(), kTurnToWalk);
  }
  co_await Seconds(kWalk);
  tween::Rotate(boyAnim->GetObject(), manRotationPose->Euler(), kTurnToKiss);
  tween::Rotate(girlAnim->GetObject(), womanRotationPose->Euler(), kTurnToKiss);
  girlAnim->SetBool("Walk", false);
  boyAnim->SetBool("Walk", false);
  girlAnim->SetTrigger("Kiss");
  boyAnim->SetTrigger("Kiss");
  FinishMinigame(*this, true, kWinDelay);
}

void CoupleMatchTrend::Reject() {
  // The same gate as in Approve. Here there is no walk to wait for, so the crying and the result
  // start at once.
  if (!asked_[2].Taken() || !judged_.Take()) return;
  UI4->Hide();
  HideAll(tabelas);
  girlAnim->SetTrigger("Cry");
  boyAnim->SetTrigger("Cry");
  FinishMinigame(*this, false, kFailDelay);
}

// Four pages for three questions: Answer asks for page + 1, so question 2 leads to index 3, the
// verdict page UI4. The index is not checked.
Ref<Object> CoupleMatchTrend::Page(int page) const { return std::array{UI1, UI2, UI3, UI4}[page]; }

void CoupleMatchTrend::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, field] : {std::pair{UI1, "UI1"},
                                    {UI2, "UI2"},
                                    {UI3, "UI3"},
                                    {UI4, "UI4"},
                                    {manWalkPose, "manWalkPose"},
                                    {manRotationPose, "manRotationPose"},
                                    {womanWalkPose, "womanWalkPose"},
                                    {womanRotationPose, "womanRotationPose"}}) {
    wiring.Need(link, field);
  }
  for (const Ref<Animator>& partner : {girlAnim, boyAnim}) {
    for (const char* gesture : {"Yes", "No", "Walk", "Stand", "Kiss", "Cry"}) wiring.Gesture(partner, gesture);
  }
}

}  // namespace vow
