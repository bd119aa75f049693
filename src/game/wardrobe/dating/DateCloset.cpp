/*
 * Runs the choice of hair and dress before a date. A chosen bubble plays its animation, has the
 * cat put the item on, then brings up the next group or, after the last one, starts the closet's
 * exit. The exit shows the first or second date of the person that OpenDate handed over. Bubbles
 * and shuffles share the cat's lists of offers, which shrink with each shuffle, and its current
 * shuffle button.
 */
#include "game/wardrobe/dating/DateCloset.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"
#include "game/core/flow/LevelManager.h"
#include "game/services/Rewarded.h"
#include "game/wardrobe/closet/Appearances.h"
#include "game/wardrobe/dating/DatingKeys.h"
#include "game/wardrobe/dating/MatchList.h"

namespace vow {
namespace {

constexpr float kExitWait = 2.5f, kExitFade = 1.2f, kExitFadeCovers = 0.5f;
constexpr float kGrantAfter = 0.1f;

}  // namespace

// The closet

void Date_ClosetController::OpenHairPanel() {
  dressPanel->Hide();
  hairPanel->Show();
}

void Date_ClosetController::OpenDressPanel() {
  hairPanel->Hide();
  dressPanel->Show();
}

void Date_ClosetController::ExitCloset() {
  // Only looks at the guard. ExitClosetDelay takes it, so a routine started directly is held to
  // one run as well.
  if (!exiting_.Taken()) StartRoutine(ExitClosetDelay());
}

Routine Date_ClosetController::ExitClosetDelay() {
  if (!exiting_.Take()) co_return;
  co_await Seconds(kExitWait);
  LevelManager::instance->UseFade(kExitFade);
  // The camera and the sets are swapped half a second into the fade, so that the change happens
  // behind it.
  co_await Seconds(kExitFadeCovers);
  closetCam->Hide();
  // Relies on OpenDate, which sets the person before it shows the closet.
  Tinder_MatchedListElementController& person = *listElementController;
  // The key is written before the closet opens, so 1 already means that this visit leads to the
  // second date. For index 4 it is "SecondDate4".
  const bool second = Prefs().GetInt(dating::PersonKey(dating::kSecondKey, person.index)) == 1;
  (second ? person.theSecondPerson : person.thePerson)->Show();
  dateDress->Hide();
  GetObject().Hide();
}

// The cat

void Date_CatController::OnStart() {
  ShowOneOf(hairs);
  catAnim->SetTrigger("Choose");
  // Hidden before CBRV is shown, because both may be the same object. From here on changeBTN is
  // CBRV, so Choose and Shuffle can use it without a null check.
  if (changeBTN) changeBTN->Hide();
  CBRV->SetActive(hairs.size() > 1);
  changeBTN = CBRV;
}

void Date_CatController::ShowOneOf(const Objects& offers) {
  // Clearing the whole list first leaves no more than one offer in view, whatever was shown
  // before.
  HideAll(offers);
  if (!offers.empty()) offers[Rng().Range(0, int(offers.size()))]->Show();
}

void Date_CatController::ChangeRV() {
  // While a granted shuffle is waiting to run, another press must not ask for a second ticket or
  // video.
  if (shuffling_) return;
  RequestReward(
      {.video = {.placement = "DressChangeDating",
                 .event = "DressChangeDating",
                 .reports = VideoReports::EventShowAttribution,
                 .resumeTime = true},
       .ticket = TicketOffer{Call(*this, &Date_CatController::ChangeRV), Call(*this, &Date_CatController::Change)}},
      [this] { Change(); });
}

void Date_CatController::Change() {
  // Tests and sets the flag in one step. The ticket and the video both lead here, and a call made
  // before ShuffleNow has run is dropped.
  if (std::exchange(shuffling_, true)) return;
  // A delayed call, not a routine: the player may close the closet while the video plays, and a paid shuffle still
  // comes.
  Invoke(&Date_CatController::ShuffleNow, kGrantAfter);
}

void Date_CatController::ShuffleNow() {
  shuffling_ = false;
  // The group in view decides which list is shuffled.
  if (hairParent->IsActive()) Shuffle(hairs);
  if (dressParent->IsActive()) Shuffle(dresses);
}

void Date_CatController::Shuffle(Objects& offers) {
  // The last offer stays, or there would be nothing to choose.
  if (offers.size() > 1) {
    // The offer in view leaves the list for good, so a shuffle cannot bring it back: from A, B and
    // C with B shown, A and C remain and one of them appears. It is hidden here because ShowOneOf
    // hides only what is still in the list.
    std::erase_if(offers, [](const Ref<Object>& offer) {
      if (!offer->IsShown()) return false;
      offer->Hide();
      return true;
    });
    ShowOneOf(offers);
  }
  // Checked after the removal: going from two offers to one uses up the last shuffle.
  if (offers.size() <= 1) changeBTN->Hide();
}

void Date_CatController::Wear(ClosetType type, int index) {
  const bool dress = type == ClosetType::dress;
  ParticleSystem& puff = dress ? *changeDressVFX : *changeHairVFX;
  puff.Play();
  // The sound is optional; without an AudioSource beside it the puff plays silently.
  if (auto* sound = puff.GetObject().TryGet<AudioSource>()) sound->Play();
  appearance1->Wear(type, index);
  appearance2->Wear(type, index);
}

// A bubble

void Date_BubbleController::OnStart() {
  if (!catController) catController = Require<Date_CatController>();
  leftTXT->SetActive(isLeft);
  rightTXT->SetActive(!isLeft);
}

void Date_BubbleController::OnUpdate() { rvIMG->SetActive(isRV); }

void Date_BubbleController::Select() {
  auto& own = GetObject().Get<Control>();
  // Choose switches off both bubbles, so this turns down any pick after the first, including one
  // granted late.
  if (!own.interactable) return;
  // Granted after the closet was closed, as a ticket or a video may be: she still wears what was paid for.
  if (!GetObject().IsActive()) return catController->Wear(isDress ? ClosetType::dress : ClosetType::hair, index);
  StartRoutine(Choose());
}

void Date_BubbleController::SelectRV() {
  // Tested before the ticket or video is offered, so that nothing is spent on a choice already
  // made.
  if (!GetObject().Get<Control>().interactable) return;
  if (OfferTicket(Call(*this, &Date_BubbleController::SelectRV), Call(*this, &Date_BubbleController::Select))) return;
  if (!isRV) return;
  if (RequestReward({.video = {.placement = "DateSkin",
                               .event = "DateSkin",
                               .reports = VideoReports::EventShowAttribution,
                               .resumeTime = true}}))
    Select();
}

Routine Date_BubbleController::Choose() {
  Date_CatController& cat = *catController;
  // Both bubbles are switched off before the first wait, or a press during the animation would
  // start a second choice.
  GetObject().Get<Control>().interactable = false;
  otherBTN->interactable = false;
  // A shuffle in mid-choice could take this very offer out of the list and out of sight.
  cat.changeBTN->Hide();
  cat.judgeAnim->SetTrigger(isLeft ? "Left" : "Right");
  co_await Seconds(1);

  tween::Scale(*otherOne->Parent(), 0, 0.25f).Ease(Ease::InBack);
  // The holder moves, not the bubble itself. The mark appears on arrival, after the same half
  // second that the routine waits below.
  tween::LocalMove(Holder(), target->LocalPosition(), 0.5f).Ease(Ease::InBack).OnComplete(*this, Showing(selectedIMG));
  co_await Seconds(0.5f);

  tween::Scale(Holder(), 0, 0.5f).Ease(Ease::InBack);
  cat.Wear(isDress ? ClosetType::dress : ClosetType::hair, index);
  co_await Seconds(1);

  if (nextParent) {
    // Picked while the group is still hidden, so that it never appears with several pairs at once.
    // The group then grows from scale 0.
    Date_CatController::ShowOneOf(cat.dresses);
    nextParent->SetLocalScale(0);
    nextParent->Show();
    tween::Scale(*nextParent, 1, 0.5f).Ease(Ease::InBack);
  } else {
    // On the closet, which outlives this bubble.
    cat.closetController->ExitCloset();
  }
  co_await Seconds(0.5f);

  if (nextParent) {
    cat.catAnim->SetTrigger("Choose");
    // Counted afresh for the dresses: with a single pair the shuffle button stays hidden.
    cat.changeBTN->SetActive(cat.dresses.size() > 1);
  }
  // Comes last, since this routine runs on a bubble of that group.
  thisParent->Hide();
}

// The first visit

void DateCatSave::OnStart() {
  if (Prefs().GetInt(dating::kCatKey) == 1) return dateCat->Hide();
  dateCat->Show();
  HideAll(closeobjs);
  // Saved as the introduction begins, so leaving halfway does not bring it back next time.
  Prefs().SetInt(dating::kCatKey, 1);
}

void DateCatSave::OnUpdate() {
  if (finger->IsActive()) {
    // Repeated each frame while the finger shows, so anything that turns these objects on
    // meanwhile is overruled.
    HideAll(closeobjs);
    holding_ = true;
  } else if (std::exchange(holding_, false)) {
    // Runs only in the first frame after the finger has gone; later changes to these objects are
    // left alone.
    ShowAll(closeobjs);
  }
}

// Wiring

void Date_ClosetController::CheckWiring(Wiring& wiring) const {
  // The person is not checked here, because OpenDate supplies it during play.
  wiring.Need(hairPanel, "hairPanel");
  wiring.Need(dressPanel, "dressPanel");
  wiring.Need(closetCam, "closetCam");
  wiring.Need(dateDress, "dateDress");
}

void Date_CatController::CheckWiring(Wiring& wiring) const {
  wiring.Need(closetController, "closetController");
  wiring.Need(appearance1, "appearance1");
  wiring.Need(appearance2, "appearance2");
  wiring.Need(changeHairVFX, "changeHairVFX");
  wiring.Need(changeDressVFX, "changeDressVFX");
  wiring.Gesture(judgeAnim, "Left");
  wiring.Gesture(judgeAnim, "Right");
  wiring.Gesture(catAnim, "Choose");
  wiring.Need(hairParent, "hairParent");
  wiring.Need(dressParent, "dressParent");
  wiring.Need(CBRV, "CBRV");
}

void Date_BubbleController::CheckWiring(Wiring& wiring) const {
  // nextParent may be empty, which marks the last choice, and catController is looked up at the
  // start, so neither is listed.
  wiring.Need(otherBTN, "otherBTN");
  wiring.Need(thisParent, "thisParent");
  wiring.Need(otherOne, "otherOne");
  wiring.Need(selectedIMG, "selectedIMG");
  wiring.Need(rvIMG, "rvIMG");
  wiring.Need(leftTXT, "leftTXT");
  wiring.Need(rightTXT, "rightTXT");
  wiring.Need(target, "target");
  wiring.Holds(GetObject().TryGet<Control>() != nullptr, "the bubble is a button");
}

void DateCatSave::CheckWiring(Wiring& wiring) const {
  wiring.Need(dateCat, "dateCat");
  wiring.Need(finger, "finger");
}

}  // namespace vow
