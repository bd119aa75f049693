/*
 * Places things to meet along the path: coins, a gift, a quiz and people to talk to. Each is built
 * on AddStop, which gives a trigger box and a flourish; a game component on the same object then
 * decides what happens when she walks in. Stops that halt her also get a camera and, where needed,
 * a hidden card. A talking stop can be extended after it is made, by AddOffer or JoinTheWalk,
 * which hang their actions on its exit event. Anyone who joins must be added while the runner's
 * list of followers still gives the next free place and seat.
 */
#include "content/runner/WalkStops.h"

#include <algorithm>
#include <memory>

#include "content/ceremony/Couple.h"
#include "content/ceremony/HallRoom.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/props/Lakeside.h"
#include "content/props/Props.h"
#include "content/runner/Walk.h"
#include "content/runner/WalkScreens.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/PathFollower.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/runner/HaltingStops.h"
#include "game/runner/RunnerOffer.h"
#include "game/runner/RunnerPart.h"
#include "game/runner/Runner_Follow.h"
#include "game/runner/Runner_MinigameEvent.h"
#include "game/runner/Runner_Money.h"

namespace vow {
namespace {

// How many coins fly to the counter for one coin on the path.
constexpr int kCoinWorth = 2;
// Used both for the number on the card and for the payment, so the two can't differ.
constexpr int kGiftWorth = 20;

/// The sparkle, sound and buzz of walking into a stop.
class Flourish : public Behaviour {
 public:
  // Also carries the AudioSource that OnTriggerEnter plays through.
  Ref<Object> burst;
  AudioClip sound;

  void OnTriggerEnter(Collider& /*other*/) override {
    // Shown before the sound is played, because the source sits on the burst, which starts out
    // hidden.
    burst->Show();
    if (sound) burst->Get<AudioSource>().PlayOneShot(sound);
    TheHaptics().Play(haptic::kLight);
  }
};

/// She halts, or picks it up, `reach` metres before it.
Object& AddStop(const Walk& walk, const std::string& name, float metres, float reach, AudioClip sound = {}) {
  Object& spot = walk.park.AddSpot(name + " spot", metres);
  Object& stop = spot.AddChild(name);
  // The box is centred on the stop and twice `reach` deep, so its near face is `reach` in front: a
  // reach of 0.85 gives a box 1.7 deep.
  AddBoxCollider(stop, {2.6f, 3, 2 * reach}, kUp).AsTrigger();
  auto& flourish = stop.Add<Flourish>();
  // Hung on the spot, not on the stop, so that the sparkle doesn't vanish if the stop is hidden
  // when she takes it.
  flourish.burst = AddHiddenEffect(spot, effect::SparkleBurst(), kUp);
  flourish.burst->Add<AudioSource>();
  flourish.sound = std::move(sound);
  return stop;
}

Object& AddPresent(Object& stop, const Figure& heroine) {
  constexpr Vec3 kLidPlace{0, 0.58f, 0};
  AddBlobShadow(stop, 0.55f);
  Object& present = stop.AddChild("present", {0, 0.15f, 0}, {0, 12, 0});
  Object& box = AddModel(present, "walk gift box", props::BoxOfCoins);
  // A child of the box, like the coin, so that both share its squash and stretch.
  Object& lid = AddModel(box, "walk gift lid", props::BoxLid, kLidPlace);
  Object& coin = AddScenery(box, "coin", props::Coin, {0, 0.3f, 0});
  // One clip tells the whole opening: the box squashes, the lid flies off at 0.25 s together with
  // the confetti and the sparkle sound, and the coin rises from 0.3 s as the heroine claps. The
  // lid and coin tracks begin at the poses they were built with, so nothing jumps when their
  // motion sets in.
  present.Add<Animator>()
      .Add("Open")
      .Stay()
      .Scale(box, {{0, Vec3(1)}, {0.2f, {1.15f, 0.8f, 1.15f}}, {0.35f, {0.92f, 1.12f, 0.92f}}, {0.55f, Vec3(1)}})
      .Move(
          lid,
          {{0.25f, kLidPlace}, {0.55f, {-0.3f, 1.6f, 0.2f}, Ease::OutQuad}, {0.95f, {-0.6f, 0.3f, 0.1f}, Ease::InQuad}})
      .Turn(lid, {{0.25f, {}}, {0.95f, {0, 0, 430}}})
      .Move(coin, {{0.3f, {0, 0.3f, 0}}, {0.9f, {0, 1, 0}, Ease::OutBack}})
      .Turn(coin, {{0.3f, {}}, {1.2f, {0, 745, 0}}})
      .Scale(coin, {{0.3f, Vec3(1)}, {0.9f, Vec3(1.4f)}})
      .At(0.25f, Showing(AddHiddenEffect(present, effect::Confetti(), kLidPlace, 0.8f)))
      .At(0.25f, Call(present.Add<AudioSource>(sfx::Sparkle()), &AudioSource::Play))
      .At(0.3f, Gesturing(heroine.animator, "Clap"));
  return present;
}

}  // namespace

void AddCoins(const Walk& walk, float metres, int count) {
  for (int i = 0; i < count; ++i) {
    // Coins lie 1.3 m apart: three from metre 10 are at 10, 11.3 and 12.6. The short reach of 0.15
    // means that she picks one up as she gets to it.
    Object& stop = AddStop(walk, "path coin", metres + 1.3f * float(i), 0.15f);
    Object& model = AddScenery(stop, "coin", props::Coin, {0, 1.05f, 0}, {0, 30 * float(i), 0});
    model.SetLocalScale(1.35f);
    // The spin ends a full 360 degrees past the angle the model was built with, so the loop closes
    // without a jump. Each coin keeps 30 degrees ahead of the one before it.
    tween::LocalSpin(model, {0, 30 * float(i) + 360, 0}, 2.4f).Ease(Ease::Linear).Loops();
    auto& coin = stop.Add<Runner_Money>();
    coin.effect = CoinFlight(kCoinWorth);
    coin.collectSource = stop.Add<AudioSource>(sfx::Coin());
    // Each coin in the row rings a little higher: 1, 1.06, 1.12.
    coin.collectSource->pitch = 1 + 0.06f * float(i);
  }
}

void AddGift(const Walk& walk, float metres, std::string note) {
  Object& stop = AddStop(walk, "gift", metres, 0.85f, sfx::Ding());
  auto& gift = stop.Add<Runner_GiftPackage>();
  gift.runnerPart = walk.runner;
  gift.cam = walk.AddStopCamera(metres);
  gift.theModel = AddPresent(stop, walk.heroine);
  // On the spot rather than on the gift, so that it can still be seen if the gift itself is put
  // away.
  Object& poof = AddHiddenEffect(*stop.Parent(), effect::Poof(), {0, 0.2f, 0}, 0.7f);
  SoundOnShow(poof, sfx::CoinShower());
  const Action pay = [] { Instantiate(CoinFlight(kGiftWorth)); };
  // Taking the gift first sends her on, then shows the poof with its shower of sound, then starts
  // the coins flying.
  gift.uiPanel = AddGiftCard(walk.ui, std::move(note), kGiftWorth,
                             InOrder({Call(gift, &Runner_GiftPackage::WalkOn), Showing(poof), pay}));
}

void AddQuiz(const Walk& walk, float metres, const std::vector<Fib>& fibs) {
  Object& stop = AddStop(walk, "quiz", metres, 0.5f, sfx::Magic());
  AddBlobShadow(stop, 0.4f);
  auto& quiz = stop.Add<Runner_Quiz>();
  // A copy of the runner's list as it is now, so the pace controls must exist already.
  quiz.openingUi = walk.runner.allUi;
  quiz.runnerPart = walk.runner;
  quiz.pathFollower = walk.runner.GetObject().Get<PathFollower>();
  quiz.cam = walk.AddStopCamera(metres);
  quiz.theModel = AddScenery(stop, "question mark", props::QuestionMark, {0, 0.35f, 0});
  quiz.theModel->SetLocalScale(1.5f);
  // The heroine's animator is passed on so that she can react to each answer.
  quiz.quizPanel = AddQuizCard(walk.ui, fibs, *walk.heroine.animator);
}

TalkingStop AddTalkingStop(const Walk& walk, float metres, const Person& who, const std::vector<std::string>& lines) {
  // She halts this far short of them, and they stand a little to her left so that the stop's camera sees both faces.
  constexpr float kReach = 1.1f;
  constexpr Vec3 kWhere{-0.4f, 0, 0.1f};
  // Turned from her part of the way towards the stop's camera, in degrees, so that their face is seen too.
  constexpr float kTowardsCamera = -60;
  Object& stop = AddStop(walk, "talking stop", metres, kReach, sfx::Ding());
  auto& event = stop.Add<Runner_MinigameEvent>();
  event.runnerPart = walk.runner;
  event.cam = walk.AddStopCamera(metres);
  event.openingUi = walk.runner.allUi;

  Object& spot = *stop.Parent();
  // Facing her would be 180 degrees from the path's direction; with -60 added they stand at 120.
  // The figure is built under the day's set in world coordinates, not as a child of the stop.
  const Actor talker(BuildFigure(walk.day.set, who, spot.ToWorld(kWhere), spot.Euler().y + 180 + kTowardsCamera),
                     walk.ui);
  event.anim = talker.animator;
  event.voice = talker.source;
  // The longest line sets the time for all of them, so this must be finished before the first
  // bubble is made. Without any lines, the event keeps the time it came with.
  for (const std::string& line : lines) event.talkTime = std::max(event.talkTime, ReadingSeconds(line));
  for (const std::string& line : lines) {
    // Each bubble is given 0.3 s less than its turn, which leaves a short gap before the next.
    Line said = talker.Say(line, event.talkTime - 0.3f);
    // Bubbles and clips are added in pairs, so one index finds both for the same line.
    event.talkBubbles.emplace_back(said.bubble);
    event.talkClips.push_back(std::move(said.clip));
  }
  event.theCharacter = talker.root;
  return {event, talker};
}

RunnerOffer& AddOffer(const Walk& walk, const TalkingStop& stop, const Offer& offer,
                      const std::function<RunnerOffer&(Object& card)>& add) {
  // The card's buttons are made before what they answer to.
  const auto answer = std::make_shared<Ref<RunnerOffer>>();
  Object& card = AddOfferCard(
      walk.ui, offer, [answer] { (*answer)->Accept(); }, [answer] { (*answer)->Reject(); });
  *answer = add(card);
  // The card opens when the talk ends. The event and the card are held through Ref, not by the
  // local references.
  stop.event.ExitEvent.emplace_back([event = Ref(stop.event), card = Ref(card)] { event->TattoEvent(*card); });
  return **answer;
}

void JoinTheWalk(const Walk& walk, const TalkingStop& stop, const HallRoom& hall) {
  Runner_MinigameEvent& event = stop.event;
  // Seat and place are both worked out from the list before this person is added to it. The search
  // for a seat starts at the walk's next free one and takes the hall's guests into account.
  Runner_Follow& follower = walk.AddJoiner(stop.talker, FreeSeatInView(hall.set, hall.guests, walk.FreeSeat()));
  event.ExitEvent.emplace_back(Call(event, &Runner_MinigameEvent::ContinuePathWithCharacter));
  StateRule(*stop.talker.root, "one who joins the walk is one of its followers, waiting to be enabled, with a seat",
            [runner = Ref(walk.runner), follower = Ref(follower)] {
              // Listed exactly once, since a second entry would use up another place in the train
              // and another chair.
              return std::ranges::count(runner->followers, follower) == 1 && !follower->IsEnabled() &&
                     follower->WeddingPose;
            });
}

}  // namespace vow
