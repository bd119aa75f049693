/*
 * Builds the wedding of a superhero groom who hands his powers to the officiant once he is
 * approved. The day function sets up the hall and two couples, then fills the approval event with
 * the groom's three thank-you bubbles, a sound source and a rumble. A separate timeline on the
 * same approval runs the light show, with its glow, beam, cape, lift and camera. Nothing links the
 * two clocks, so a change to the pace of one has to be matched by hand in the other.
 */
#include "content/cast/stories/SuperCouple.h"
#include "content/ceremony/Hall.h"
#include "content/ceremony/Officiant.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/LineRenderer.h"
#include "game/ceremony/special/WeddingSuperhero.h"

namespace vow {
namespace {

// Stacks three line bands on one spot, the widest and faintest at order 0 and the thin white core
// at order 2. The points are local to the beam object, which stands at `from`, so each line runs
// from zero to `to - from`. Each band begins at half its width and reaches full width at the far
// end.
Object& AddBeam(Object& parent, Vec3 from, Vec3 to) {
  Object& beam = parent.AddChild("power beam", from);
  const auto addBand = [&](Color color, float width, int order) {
    auto& band = beam.AddChild("band").Add<LineRenderer>();
    band.worldSpace = false;
    band.points = {{}, to - from};
    band.startColor = band.endColor = color;
    band.startWidth = width / 2;
    band.endWidth = width;
    band.order = order;
  };
  addBand(Color(0x5CF0FF).WithAlpha(0.45f), 0.42f, 0);
  addBand(Color(0xFFE066).WithAlpha(0.8f), 0.24f, 1);
  addBand(kWhite, 0.1f, 2);
  for (const float way : {0.f, 0.35f, 0.7f}) AddEffect(beam, effect::Sparkles(), (to - from) * way, 0.7f);
  return beam;
}

/// The power lifts the officiant off her step and leaves her a cape. It runs beside the groom's thanks.
void StageTransfer(const Hall& hall, const Couple& couple) {
  // The times hang on kGathers: at 5.5 the beam fires at 6.5, the cape appears at 7.5 and the beam
  // ends at 8.5. Moving kGathers shifts them together, but the bride's "Love" stays at 2.5.
  constexpr float kGathers = 5.5f, kBeam = kGathers + 1, kCaped = kBeam + 1, kDone = kGathers + 3;
  const Actor officiant = AddOfficiant(hall);
  Object& cape = AddAccessory(officiant, {Item::Cape, 0xEE3556, 0xFF5C5C});
  cape.Hide();
  const Vec3 heart = officiant.root->Position() + Vec3(0, 0.95f, 0.15f);

  auto& transfer = couple.OnApproval<Timeline>();
  Object& stage = transfer.GetObject();
  // The groom's glow ends at 6.5, just as the beam starts. The officiant rises from then on, is
  // 0.3 up when the cape appears, reaches 0.36 at 9 and is back on her step at 10.
  transfer.clip.Show(AddHiddenEffect(*couple.man.root, effect::Glow(), {0, 1.1f, -0.4f}, 1.5f), kGathers, kBeam)
      .Show(AddBeam(stage, {kGroomX, 1, -0.4f}, heart), kBeam, kDone)
      .Show(AddHiddenEffect(*officiant.root, effect::Glow(), {0, 1.1f, -0.5f}, 1.8f), kBeam, kDone + 1)
      .Show(AddHiddenEffect(*officiant.root, effect::SparkleBurst(), {0, 0.9f, 0.3f}), kCaped)
      .Show(cape, kCaped)
      .Move(*officiant.root, {{kBeam, {}}, {kCaped, 0.3f * kUp}, {kDone + 0.5f, 0.36f * kUp}, {kDone + 1.5f, {}}})
      .At(kBeam, InOrder({Sounding(sfx::Zap()), Reacting(hall.guests, Reaction::Gasp)}))
      .At(kCaped, Sounding(sfx::Sparkle()))
      .At(kDone, Reacting(hall.guests, Reaction::Cheer));
  transfer.Hold(*officiant.animator, "Gasp", kBeam, kCaped)
      .Hold(*officiant.animator, "HeroIdle", kCaped)
      .Trigger(*couple.woman.animator, "Love", 2.5f)
      .Trigger(*couple.woman.animator, "Clap", kDone + 0.5f);

  constexpr Vec3 kBehindHim{1.5f, 2.7f, 2.8f}, kNearHer{0.5f, 2.1f, -0.6f};
  VirtualCamera& camera = AddVirtualCamera(stage, "over his shoulder", kBehindHim, heart, 54);
  // The target is fixed a little above where her heart is at build time, and it doesn't follow
  // her. The extra 0.25 allows for the lift of 0.3 to 0.36.
  camera.lookAt = stage.AddChild("subject", heart + 0.25f * kUp);
  // With no blend the view cuts to this camera when the clip shows it at 6.5.
  camera.blendIn = 0;
  camera.GetObject().Hide();
  transfer.clip.Show(camera.GetObject(), kBeam, kDone + 0.5f)
      .Move(camera.GetObject(), {{kCaped - 0.2f, kBehindHim}, {kDone, kNearHer}});
}

}  // namespace

void SuperGroomDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);
  const Couple couple = hall.AddCouple({
      .man = {cast::SuperGroom(), 32, {{{"Saves the city"}, {"Always late", false}}}},
      .woman = {cast::RescuedBride(), 30, {{{"Fearless"}, {"Irons capes"}}}},
      .opening = {Who::Man, {"Sorry we're late. I had to catch a bus.", "It was falling off a bridge."}},
      .refused = {Who::Man, {"Paperwork! My only weakness!"}},
  });
  hall.AddCouple(cast::CoupleOf("Vixen"));
  const Actor& captain = couple.man;
  captain.animator->SetRest("HeroIdle");

  auto& hero = couple.OnApproval<WeddingSuperhero>();
  Object& approval = hero.GetObject();
  approval.Add<HapticSource>(haptic::kRumble);
  hero.superman = captain.animator;
  hero.mainController = hall.part;
  hero.TalkerSource = captain.source;
  hero.givePowerSource = approval.Add<AudioSource>(sfx::Magic());
  hero.judge = approval.AddChild("towards the officiant", {}, {0, 188, 0});
  hero.talkBubbleApprove = AddBubble(couple.scripts, captain, "Thank you, citizen!");
  hero.talkBubbleApprove2 = AddBubble(couple.scripts, captain, "I'm off on honeymoon. Hold my superpowers! ⚡");
  hero.talkBubbleApprove3 = AddBubble(couple.scripts, captain, "You guard the city tomorrow. Bye!");
  ShowWith(*hero.talkBubbleApprove2, AddCloseUp(couple.scripts, kGroomX));
  StageTransfer(hall, couple);
}

}  // namespace vow
