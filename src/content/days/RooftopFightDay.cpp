/*
 * Sets up a superhero fight on the rooftops, opened by a hero who flies in to speak. The fight's
 * tutorial controller receives the two lines and the object that stands for the speech. The flying
 * figure watches that same object to know when to leave, so neither needs to call the other.
 */
#include "content/cast/Actor.h"
#include "content/cast/stories/SuperCouple.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/screens/Day.h"
#include "content/sets/rooftops/RooftopFight.h"
#include "content/sets/rooftops/Rooftops.h"
#include "engine/tween/Tween.h"
#include "game/minigames/action/superhero/Superhero_TutorialController.h"

namespace vow {
namespace {

constexpr Vec3 kHover{2, 2.3f, 5.5f};
constexpr Vec3 kSky{7, 13, 14};

/// Captain Vow drops in from his honeymoon while he speaks, hovers, and is off again once the speech has gone.
class FlyBy : public Behaviour {
 public:
  // Must be set before the first update, which reads it unchecked.
  Ref<Object> speech;

 private:
  // Flies in from the sky in 1.4 seconds. The bobbing waits just as long, so that the two moves do
  // not pull at the height together.
  void OnStart() override {
    GetObject().SetLocalPosition(kSky);
    tween::LocalMove(GetObject(), kHover, 1.4f).Ease(Ease::OutCubic);
    tween::LocalMoveY(GetObject(), kHover.y + 0.15f, 1.1f).Delay(1.4f).Ease(Ease::InOutSine).Yoyo();
  }
  // Waits until the speech has been seen active and then inactive. Without seen_, a speech that
  // has not begun would look like one that is over; without gone_, the departure would start anew
  // on each later frame.
  void OnUpdate() override {
    if (speech->IsActive()) seen_ = true;
    if (!seen_ || speech->IsActive() || gone_) return;
    gone_ = true;
    // Leaves for a point above and beyond where he came from, (7, 19, 22), and hides on arrival.
    tween::LocalMove(GetObject(), kSky + Vec3(0, 6, 8), 1.2f).Ease(Ease::InCubic).OnComplete(*this, [this] {
      GetObject().Hide();
    });
  }
  bool seen_ = false, gone_ = false;
};

// The speech object is shared: the tutorial holds it as speakMain, and the fly-by watches it to
// time his exit.
void AddCaptainsSpeech(const RooftopFight& fight) {
  Superhero_TutorialController& tutorial = fight.tutorial;
  Object& speech = fight.root.AddChild("speech");
  tutorial.speakMain = speech;
  const Actor captain(BuildFigure(fight.root, cast::SuperGroom(), kSky, 200), speech);
  captain.animator->SetRest("HeroIdle");
  captain.shadow->Hide();
  captain.root->Add<FlyBy>().speech = speech;
  AddEffect(*captain.root, effect::Sparkles(), {0, 0.2f, 0}, 0.8f);
  tutorial.source = captain.source;
  Script(captain, "Officiant! Aliens on the roofs, and on my honeymoon! 😱", Superhero_TutorialController::kLine1Seconds,
         tutorial.speakBaloon1, tutorial.speakClip1);
  Script(captain, "You have my powers. Pick one, tap an alien. Go, go! 💪", Superhero_TutorialController::kLine2Seconds,
         tutorial.speakBaloon2, tutorial.speakClip2);
}

}  // namespace

void RooftopFightDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Action(), .reward = 90});
  const Rooftops set = BuildRooftops(day.set);
  const RooftopFight fight = AddRooftopFight(set, day.level);
  day.AllowDirectPlay(fight.root);
  AddCaptainsSpeech(fight);
}

}  // namespace vow
