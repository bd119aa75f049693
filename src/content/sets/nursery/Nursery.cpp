/*
 * Builds the baby-finding game's room, cots, parents, cameras and screens, and hands them to the
 * given BabyFind, whose methods the buttons call. AddNursery goes through the script's babies once
 * for the cots and again for the copies held by the mother, and both passes keep the script's
 * order, so one index means the same baby throughout. The scenery and figures go under `place` and
 * the screens under `level`; the browsing screen and the endings start hidden.
 */
#include "content/sets/nursery/Nursery.h"

#include "content/cast/Actor.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/sound/Voice.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/Room.h"
#include "content/sets/nursery/NurseryShapes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Lighting.h"

namespace vow {
namespace {

using namespace nursery;

constexpr Vec3 kParents{2.4f, 0, -0.9f};      ///< Where they wait, out of the cots' views.
constexpr Vec3 kInArms{0.02f, 0.52f, 0.27f};  ///< From the mother's feet.

// Centres the row on x 0: three cots stand at -kCotGap, 0 and kCotGap, and two at half a gap
// either side. The count must be at least 1, as count - 1 is unsigned; the loop in AddNursery sees
// to that.
Vec3 CotPlace(std::size_t index, std::size_t count) { return {kCotGap * (float(index) - float(count - 1) / 2), 0, 0}; }

void AddRoomAround(Object& place) {
  Object& room = place.AddChild("nursery");
  room.Add<Lighting>(Light{.haze = {0.95f, 0.95f, 1, 0.1f}, .hazeStart = 7, .hazeEnd = 14, .shadowDistance = 9});
  const RoomLook look{.size = {6.5f, 3.4f, 8},
                      .paper = {0xE0F4FF, 0xA8DCF8, 1.06f},
                      .floor = 0xFFE3C8,
                      .floorPattern = 0xF9D0B0,
                      .tile = {0.5f, 0.5f}};
  // Half the room's depth in front of the back wall, 4 of its 8, so a change of depth leaves that
  // wall where it is.
  AddRoom(room, "nursery", look).SetLocalPosition({0, 0, kBackWall - look.size.z / 2});
  AddModel(room, "nursery fittings", NurseryFittings);
}

/// A baby sitting up, as in its cot or its mother's arms.
Figure AddBaby(Object& parent, const Person& baby, Vec3 at, float yaw) {
  const Figure figure = BuildFigure(parent, baby, at, yaw);
  figure.animator->SetRest("Sit");
  // Height 0 seats it right on the point it is placed at, a mattress or its mother's arms.
  figure.root->Get<Poser>().seatHeight = 0;
  figure.shadow->Hide();
  return figure;
}

/// Left and right through the cots, the parents' faces to compare, and the choice.
Object& AddBrowsing(Object& level, Object& place, BabyFind& find, const NurseryScript& script) {
  Object& screen = AddScreen(level, "babies");
  Object& card = AddImage(screen, "parents", style::Card(36), AtTop(0, 380, {620, 300})).GetObject();
  KeepBubblesOff(card);
  AddLabel(card, "Who looks like us?", AtTop(0, 50, {560, 70}), 46);
  for (const float side : {-1.f, 1.f}) {
    const Person& parent = side < 0 ? script.man : script.woman;
    Object& frame = AddImage(card, "frame", style::Well(side < 0 ? hue::kBlue : hue::kPink, 90),
                             AtCentre(side * 140, -30, Vec2(180)))
                        .GetObject();
    AddImage(frame, "face", PortraitOf(place, parent, Framing::Face), Filling(Vec2(8)));
  }
  AddImage(card, "and", Emoji{"❤️"}, AtCentre(0, -30, Vec2(70)));
  AddRoundButton(screen, "Previous", icon::Left(), hue::kBlue, AtBottom(-360, 400, Vec2(170)),
                 Call(find, &BabyFind::GoLeft));
  AddRoundButton(screen, "Next", icon::Right(), hue::kBlue, AtBottom(360, 400, Vec2(170)),
                 Call(find, &BabyFind::GoRight));
  AddButton(screen, {"This one!", hue::kGreen, Emoji{"👶"}, "", true}, AtBottom(0, 180, {560, 190}),
            Call(find, &BabyFind::SelectBaby));
  screen.Hide();
  return screen;
}

void AddEndings(Object& place, BabyFind& find, const Actor& him, const Actor& her, const NurseryScript& script) {
  // An ending is a hidden object: its effects, sound, gesture, buzz and bubble hang on its being
  // shown, so BabyFind has just one thing to show.
  Object& joy = place.AddChild("joy");
  AddEffect(joy, effect::HeartBurst(), kParents + Vec3(0, 1.6f, 0));
  AddEffect(joy, effect::ConfettiRain(), kParents + Vec3(0, 3.2f, 0.5f));
  SoundOnShow(joy, sfx::Cheer());
  WhenShown(joy, Gesturing(him.animator, "Happy"));
  WhenShown(joy, [] { TheHaptics().Play(haptic::kMedium); });
  // Her bubble belongs to `level` rather than to `joy`, so the two have to be tied for it to
  // appear.
  ShowWith(joy, *her.Say(script.joy, 4).bubble);
  joy.Hide();
  find.win = joy;

  Object& dismay = place.AddChild("dismay");
  SoundOnShow(dismay, sfx::Gasp());
  WhenShown(dismay, Gesturing(him.animator, "Dissapoint"));
  WhenShown(dismay, [] { TheHaptics().Play(haptic::kHeavy); });
  ShowWith(dismay, *him.Say(script.dismay, 4).bubble);
  dismay.Hide();
  find.fail = dismay;
}

}  // namespace

void AddNursery(Object& level, Object& place, BabyFind& find, const NurseryScript& script) {
  AddRoomAround(place);
  const std::size_t count = script.babies.size();
  for (std::size_t index = 0; index < count; ++index) {
    const Cradled& cradled = script.babies[index];
    const Vec3 cot = CotPlace(index, count);
    AddModel(
        place, "nursery cot", [blanket = cradled.blanket] { return Cot(blanket); }, cot);
    AddBaby(place, cradled.baby, cot + Vec3(0, kMattress, 0.05f), 180);
    // The cameras and the answers are filled side by side, one of each per baby, and have to keep
    // the same length and order.
    find.babiesCam.emplace_back(
        AddHiddenCamera(place, "cot camera", cot + Vec3(0, 1.4f, -2.7f), cot + Vec3(0, 0.9f, 0), 40));
    find.rightBaby.push_back(cradled.theirs);
  }
  find.minigameCam = AddHiddenCamera(place, "nursery camera", {0, 2.3f, -6.2f}, {0, 0.85f, 0}, 46);

  // The parents wait by the window, and hold whichever baby is chosen.
  const Actor him(BuildFigure(place, script.man, kParents + Vec3(-0.32f, 0, 0), 180), level);
  const Actor her(BuildFigure(place, script.woman, kParents + Vec3(0.32f, 0, 0), 180), level);
  // She holds the carrying pose from the start, so a baby in her arms needs just to be shown.
  her.animator->SetRest("Carry");
  Object& closeUp =
      AddHiddenCamera(place, "parents camera", kParents + Vec3(0, 1.4f, -3.8f), kParents + Vec3(0, 0.95f, 0), 44);
  // BabyFind has three separate fields for held babies. With fewer babies the rest stay unset, and
  // a fourth would get a cot and a camera but no copy here.
  const std::array sets{&find.baby1, &find.baby2, &find.baby3};
  for (std::size_t index = 0; index < std::min(count, sets.size()); ++index) {
    // A second figure of the same baby, as a child of the mother, so a yaw of 0 faces the way she
    // does.
    const Figure held = AddBaby(*her.root, script.babies[index].baby, kInArms, 0);
    held.root->SetLocalScale(0.8f);
    held.root->Hide();
    *sets[index] = {held.root, closeUp};
  }

  find.ListUI = AddChoice(level, "Let's find your baby!",
                          {{"Show me the babies", Call(find, &BabyFind::FinBaby), hue::kGreen, Emoji{"👶"}}});
  find.minigameUI = AddBrowsing(level, place, find, script);
  find.baby = place.Add<AudioSource>(sfx::BabyCry());
  AddEndings(place, find, him, her, script);
}

}  // namespace vow
