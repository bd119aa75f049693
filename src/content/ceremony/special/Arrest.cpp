/*
 * Builds one timeline in which an officer runs in, the groom is cuffed and the bride and guests
 * react, then returns its object for the caller to show. The camera shot, lights, siren, figures
 * and remark all hang on that timeline, so their times count from its start. The moment of cuffing
 * ties them together: the officer's stop, the cuffs, their sound, the stars and the groom's words
 * share it.
 */
#include "content/ceremony/special/Arrest.h"

#include "content/cast/Actor.h"
#include "content/cast/Cast.h"
#include "content/ceremony/Couple.h"
#include "content/ceremony/CutScenes.h"
#include "content/ceremony/HallRoom.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Policing.h"

namespace vow {
namespace {

constexpr float kSeconds = 2.5f;
constexpr float kCuffedAt = 0.7f;

/// Red and blue in turn, from the sides of the screen.
void FlashLights(Timeline& arrest) {
  // Six flashes of 0.42 s last 2.52 s, just enough to cover the 2.5 s scene. A longer scene needs
  // more flashes.
  constexpr float kFlash = 0.42f;
  Object& screen = AddScreen(arrest.GetObject(), "police lights", UiLayer::Bubbles);
  for (const int side : {0, 1}) {
    const Picture glow{{.source = RoundedRect{.radius = 200, .softness = 200},
                        .color = Color(side == 0 ? 0xFF3050 : 0x3070FF).WithAlpha(0.65f)}};
    Object& light = AddImage(screen, "light", glow, AtCentre(side == 0 ? -680 : 680, 200, {420, 1700})).GetObject();
    // Each side takes every second slot: red is lit at 0–0.42 s and 0.84–1.26 s, blue at 0.42–0.84
    // s and so on, so the two never overlap.
    for (int flash = side; flash < 6; flash += 2)
      arrest.clip.Show(light, kFlash * float(flash), kFlash * float(flash + 1));
  }
}

}  // namespace

Object& AddArrest(const HallRoom& room, const Couple& couple, const std::string& words) {
  Timeline& arrest = AddCutScene(couple.scripts, "arrest");
  Object& stage = arrest.GetObject();
  AddShot(arrest, 0, kSeconds, {{0.2f, 2.1f, -3.3f}, {0.4f, 1.9f, -2.9f}, {0.36f, 1.3f, 0}, 62});
  FlashLights(arrest);
  SoundOnShow(stage, sfx::SirenLoop());

  const Figure officer = BuildFigure(stage, cast::Policeman(), {2.8f, 0, 0.2f}, -90);
  // The turn towards the couple starts 0.2 s before the run ends and finishes 0.2 s after it.
  arrest.clip.Move(*officer.root, {{0, officer.root->Position()}, {kCuffedAt, {1.04f, 0, 0.25f}, Ease::OutQuad}})
      .Turn(*officer.root, {{0.5f, {0, -90, 0}}, {0.9f, {0, -150, 0}}});
  arrest.Hold(*officer.animator, "Run", 0, kCuffedAt).Hold(*officer.animator, "ArmsFolded", kCuffedAt);

  const Actor& groom = couple.man;
  for (const Side side : {Side::Left, Side::Right}) {
    // Hung from the hand joints, the cuffs follow the groom's arms through his poses.
    Object& cuff = AddModel(groom.At(OnSide(Joint::HandL, side)), "handcuff", props::Handcuff, {0, 0.02f, 0},
                            {0, side == Side::Left ? 0 : 180, 0});
    cuff.Hide();
    arrest.clip.Show(cuff, kCuffedAt);
  }
  AddRemark(arrest, kCuffedAt, kSeconds, groom.Say(words, 1.5f));
  // He takes the cuffed pose at 0.5 s, 0.2 s before the cuffs appear on his hands.
  arrest.Hold(*groom.animator, "Gasp", 0, kCuffedAt - 0.2f).Hold(*groom.animator, "Cuffed", kCuffedAt - 0.2f);
  arrest.Trigger(*couple.woman.animator, "Gasp", 0.2f);
  arrest.clip.Show(AddHiddenEffect(stage, effect::Stars(), {kGroomX, 0.85f, -0.35f}, 0.6f), kCuffedAt)
      .At(0.1f, Reacting(room.guests, Reaction::Gasp))
      .At(kCuffedAt, Sounding(sfx::Handcuffs()));
  return stage;
}

}  // namespace vow
