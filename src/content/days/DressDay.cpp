/*
 * Sets up a workshop where a bride asks for a new dress, and wires the talk, the fabric choice,
 * the sewing and the closing reveal into one MakeDress. The bride in the workshop and the one in
 * the reveal are separate figures, and the first is hidden as the second appears. MakeDress is the
 * state that the building steps share, so its fields are filled before the steps that read them.
 */
#include "content/cast/Actor.h"
#include "content/cast/stories/DressBride.h"
#include "content/ceremony/CutScenes.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/props/Fabrics.h"
#include "content/screens/Day.h"
#include "content/sets/workshop/Workshop.h"
#include "game/core/flow/GameManager.h"
#include "game/minigames/craft/dress/MakeDress.h"

namespace vow {
namespace {

/// She twirls in the finished dress, for the three seconds before the win panel.
Object& AddReveal(Object& room, Object& level, MakeDress& dress) {
  Timeline& reveal = AddCutScene(room, "reveal");
  Object& stage = reveal.GetObject();
  const Vec3 spot(-0.15f, 0, 0.7f);
  // A second figure, built from the dress couple's bride and standing on the cut scene's own
  // stage, so she belongs to the reveal.
  const Actor bride(BuildFigure(stage, cast::DressCouple().woman.person, spot, 180), level);
  // Hands the reveal's bride to MakeDress, so the fabrics can be matched to the figure that wears
  // the result.
  SupplyFabrics(dress, bride);
  AddEffect(stage, effect::ConfettiRain(), spot + 2.6f * kUp);
  AddEffect(stage, effect::Sparkles(), spot + 0.7f * kUp, 1.3f);

  AddShot(reveal, 0, 3, {{-0.55f, 1.2f, -1.7f}, {-0.2f, 1.4f, -1.9f}, spot + kUp, 60});
  // Dottie is hidden at time 0, so the two brides do not stand in the room together. The turn runs
  // from 180 to 540 degrees, a full circle in 1.2 seconds that ends facing the way it began; a
  // final angle of 180 would give no turn at all.
  reveal.clip.At(0, InOrder({Hiding(dress.woman), Sounding(sfx::Applause())}))
      .Turn(*bride.root, {{0.1f, {0, 180, 0}}, {1.3f, {0, 540, 0}}});
  reveal.Hold(*bride.animator, "Cheer", 0);
  // Ends at 2.9, just inside the shot, which closes at 3.
  AddLine(reveal, 0.8f, 2.9f, bride, "It's perfect! 😍", "Happy");
  return stage;
}

}  // namespace

void DressDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Shop()});
  Object& room = AddWorkshop(day.set);
  const Actor dottie(BuildFigure(room, cast::BrideWithoutDress(), {-0.3f, 0, 1.5f}, 180), day.level);

  auto& dress = day.level.Add<MakeDress>();
  dress.woman = dottie.root;
  dress.womanAnim = dottie.animator;
  dress.sourcew = dottie.source;
  dress.walkPose = room.AddChild("at the table", {-0.36f, 0, -0.9f});
  Script(dottie, "Help! My wedding is tomorrow, and his goat ate my dress! 🐐", MakeDress::kTalk1Seconds,
         dress.talkBubble, dress.clip1);
  Script(dottie, "It only left the veil. Please, can you sew me a new one?", MakeDress::kTalk2Seconds,
         dress.talkBubble2, dress.clip2);
  dress.minigamePanel =
      AddChoice(day.level, "", {{"Help her", Call(dress, &MakeDress::HelpHer), hue::kGreen, Emoji{"👗"}}});
  // Tied to the panel being shown, so the speed-up button goes away at that moment and not at the
  // start of the day.
  WhenShown(*dress.minigamePanel, Hiding(day.game.speedUpButton));
  dress.skip = day.skipButton;
  // The skip button starts hidden, and MakeDress holds the reference through which it can be
  // shown.
  dress.skip->Hide();

  AddFabricChoice(room, day.level, dress);
  AddSewing(room, day.level, dress, *dottie.animator);
  // Comes after dress.woman is set, because AddReveal builds its hiding action from that field.
  dress.timeline = AddReveal(room, day.level, dress);
}

}  // namespace vow
