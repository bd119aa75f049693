/*
 * Puts the crystal sphere on the desk and wires it to the controller that runs the judging, then
 * fills that controller's queue with two couples. The index ties it all together: reading, card,
 * right verdict, couple and destination must share one order. AddWitchSphere comes first, because
 * AddStarCouples writes into the controller that it returns. A small component watches the
 * controller's current couple and keeps the notebook in step.
 */
#include "content/sets/witch/WitchSphere.h"

#include "content/ceremony/Couple.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Spooky.h"
#include "content/sets/hall/HallParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "game/ceremony/NotebookController.h"
#include "game/core/shapes/Names.h"

namespace vow {
namespace {

/// On the desk, to the left of the couple as the officiant sees them.
constexpr Vec3 kSpherePlace = hall::kDeskTop + Vec3(-0.4f, 0, 0.06f);

/// Keeps the desk's file on the couple at the sphere.
class FileOnTheCouple : public Component {
 public:
  Ref<HoroscopeCoupleController> judging;
  Ref<NotebookController> file;

 private:
  void OnUpdate() override {
    const int couple = judging->coupleNum;
    // Past the last couple the file stays as it was: with two couples, a coupleNum of 2 returns
    // here. The slot is dereferenced just below, so the couples must be filled in before the first
    // update.
    if (couple == shown_ || couple >= int(judging->couples.size())) return;
    shown_ = couple;
    file->Fill(*judging->couples[couple]);
  }

  // Starts at -1 so that couple 0 counts as a change and is filled in too.
  int shown_ = -1;
};

/// The reading shows on a card in the upper half, clear of the couple's faces and of the buttons.
Object& AddReading(Object& level, int index, const Horoscope& reading) {
  Object& screen = AddScreen(level, index == 0 ? "first reading" : "second reading");
  Object& card = AddImage(screen, "card", style::Card(48, 0xB88CFF), AtTop(0, 560, {860, 560})).GetObject();
  AddRibbon(card, "The stars say...", AtTop(0, 0));
  AddLabel(card, reading.signs, AtTop(0, 150, {760, 90}), 58);
  AddLabel(card, reading.forecast, AtTop(0, 290, {760, 180}), 44);
  // The colour and the stars come from the same flag that AddWitchSphere copies to coupleApprove,
  // so the card cannot disagree with the right answer.
  const Hue& verdict = reading.blessed ? hue::kGreen : hue::kRed;
  AddPlate(card, "stars", reading.blessed ? "⭐⭐⭐⭐⭐ A match!" : "💔 Doomed!", AtTop(0, 470, {620, 110}), verdict);
  screen.Hide();
  return screen;
}

}  // namespace

HoroscopeCoupleController& AddWitchSphere(const HallRoom& room, Object& level,
                                          const std::array<Horoscope, 2>& readings) {
  Object& workings = level.AddChild("sphere workings");
  auto& judging = workings.Add<HoroscopeCoupleController>();
  // This disables the component, not its object, which also carries the sound, the haptic and the
  // file's follower.
  judging.SetEnabled(false);
  workings.Add<HapticSource>(haptic::kRumble);  // It hums as it wakes.
  judging.source = workings.Add<AudioSource>(sfx::Magic());

  Object& stand = AddModel(room.root, "crystal stand", props::CrystalStand, kSpherePlace, {0, 20, 0});
  Object& crystal = AddModel(stand, "crystal sphere", props::CrystalBall, {0, props::kCrystalHeight, 0});
  crystal.tag = kSphereTag;
  // The collider is 40% wider than the glass, so a near miss still counts as a touch.
  AddSphereCollider(crystal, props::kCrystalRadius * 1.4f);
  AddEffect(crystal, effect::Sparkles(), {}, 0.25f);
  judging.sphereRotate = crystal;
  // The hint needs the crystal as its target, so the crystal has to exist by now.
  judging.tutorial = AddHint(AddScreen(level, "sphere hint"), {.target = crystal});
  judging.tutorial->Hide();

  for (int index = 0; index < 2; ++index) {
    judging.sphereUI[index] = AddReading(level, index, readings[index]);
    judging.coupleApprove[index] = readings[index].blessed;
  }
  Object& judge = AddScreen(level, "judge");
  AddButton(judge, {"Reject", hue::kRed, icon::Cross()}, AtBottom(-261),
            Call(judging, &HoroscopeCoupleController::Reject));
  AddButton(judge, {"Approve", hue::kGreen, icon::Tick()}, AtBottom(261),
            Call(judging, &HoroscopeCoupleController::Approve));
  judge.Hide();
  judging.judgementUI = judge;
  auto& follower = workings.Add<FileOnTheCouple>();
  follower.judging = judging;
  follower.file = room.desk.file;
  return judging;
}

std::vector<Ref<Object>> AddStarCouples(const HallRoom& room, HoroscopeCoupleController& judging,
                                        const std::array<CoupleProfile, 2>& profiles) {
  std::vector<Ref<Object>> roots;
  for (int index = 0; index < 2; ++index) {
    const Couple couple = BuildCouple(room, room.root, profiles[index]);
    couple.root.PlaceAt(*room.set.spots.waiting[index]);
    ShrinkWhileWaiting(room.set, couple.root);
    judging.couples[index] = couple.controller;
    // Each couple's destination is one place further on than where it stands: couple 0 goes from
    // waiting[0] to the judging spot, and couple 1 from waiting[1] to the waiting[0] that is then
    // free.
    judging.couplesTransform[index] = index == 0 ? room.set.spots.judging : room.set.spots.waiting[0];
    roots.emplace_back(couple.root);
  }
  return roots;
}

}  // namespace vow
