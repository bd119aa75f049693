/*
 * Builds the gift box stage and wires it to its Gift_GameFlow: an open box with four flaps, three
 * gifts to choose from, a lid and a choice of wrapping. The renderers that show the wrapping are
 * gathered on the way, from the box and flaps in AddBox and from the lid in AddLid, and handed to
 * the pattern chooser at the end, so AddPatterns has to run after both. Gifts, trays and lid start
 * hidden, and the flaps' colliders and the lid's controller start disabled, until the game turns
 * to them.
 */
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/painting/Palette.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Picker.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Fabrics.h"
#include "content/props/Keepsakes.h"
#include "content/sets/craft/CraftFeedback.h"
#include "content/sets/craft/CraftRoom.h"
#include "content/sets/craft/CraftShapes.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/minigames/craft/gift/GiftBox.h"

// The box in the middle of the table, in desk units, with its flaps standing open.
namespace vow {
namespace {

using namespace palette;

// Its y is 0, so the box stands right on the table top.
constexpr Vec3 kBox{0, 0, 0.1f};
/// Degrees about the hinge, standing up. Under 90, so that the turn reads back as it was set, and folding it flat
/// keeps its other two angles.
constexpr float kFlapOpen = -80;
// Counted from the box's top edge: 0.8 + 1.1 puts the lid 1.9 over the table.
constexpr float kLidOver = 1.1f;  ///< How far over the box the lid is brought.

// Two-sided because the box is open at the top and its flaps stand up, so the paper is seen from
// within as well.
Material Wrapping(int pattern) {
  Material paper = Fabric(pattern);
  paper.twoSided = true;
  return paper;
}

// Replaces the model's materials: the pattern in slot 0, plain white in slot 1. Returns the
// renderer, so that the caller can add it to the list that the chooser repaints.
MeshRenderer& Wrap(Object& model) {
  auto& renderer = model.Get<MeshRenderer>();
  renderer.materials = {Wrapping(0), {.color = kWhite}};
  return renderer;
}

// What the later builders need of the box. It refers to the object and does not own it; `wrapping`
// still lacks the lid, which AddLid appends.
struct Box {
  Object& root;
  std::vector<Ref<MeshRenderer>> wrapping;
};

Box AddBox(Object& desk, Object& screen, Gift_GameFlow& flow) {
  Object& box = desk.AddChild("gift box", kBox);
  std::vector<Ref<MeshRenderer>> wrapping{Wrap(AddModel(box, "craft gift box", craft::GiftBoxBase))};
  box.Add<Gift_CloseBoxManager>();
  constexpr const char* kNames[] = {"front flap", "right flap", "back flap", "left flap"};
  // The part made in the round before; empty in the first round, which is how the head of the
  // chain is told from the rest.
  Ref<Gift_CloseBoxPart> before;
  for (int side = 0; side < Gift_CloseBoxManager::kFlaps; ++side) {
    // Round the box, each hinge on its top edge with the flap toward the middle; a little higher each, where they
    // overlap.
    const float yaw = 90.f * float(side);
    // Turns the front edge's middle, (0, 0, -0.65), about the upright axis. Side 0 stays there and
    // side 2 comes out at z = 0.65.
    const Vec3 edge = FromEuler({0, yaw, 0}) * Vec3(0, 0, -craft::kBoxWidth / 2);
    // The heights are 0.8, 0.812, 0.824 and 0.836, so that the last flap to be folded lies on top.
    // The yaw sits on the hinge, which leaves the flap below it with nothing but its own tilt to
    // change.
    Object& hinge = box.AddChild("hinge", edge + (craft::kBoxHeight + 0.012f * float(side)) * kUp, {0, yaw, 0});
    Object& flap = hinge.AddChild(kNames[side], {}, {kFlapOpen, 0, 0});
    wrapping.emplace_back(Wrap(AddModel(flap, "craft gift flap", craft::GiftFlap)));
    // Matches the flap as it lies from its hinge: 1.3 wide and 0.65 long, so its middle is 0.325
    // out. Being on the flap, it tilts with it.
    auto& collider =
        AddBoxCollider(flap, {craft::kBoxWidth, 0.12f, craft::kBoxWidth / 2}, {0, 0.02f, craft::kBoxWidth / 4});
    // Off until the flap's turn comes; the links set below give the order.
    collider.SetEnabled(false);
    auto& part = flap.Add<Gift_CloseBoxPart>();
    part.source = flap.Add<AudioSource>(sfx::Page());
    part.tut = AddHint(screen, {.target = flap});
    part.tut->name = std::string(kNames[side]) + " hint";
    part.tut->Hide();
    AddTapFeedback(flap, sfx::Whoosh());
    // The first collider goes to the flow and each later one to the part before it, which makes a
    // chain of front, right, back, left. The last part's `nextone` is left as it was.
    if (before)
      before->nextone = collider;
    else
      flow.boxParts = collider;
    before = part;
  }
  return {box, wrapping};
}

void AddGifts(Object& level, Object& box, Gift_GameFlow& flow) {
  auto& chooser = level.Add<Gift_ChooseGift>();
  // Makes one gift, hidden inside the box, with a burst and a sound for when it is shown. The
  // three share one spot, so no two should be shown together.
  const auto place = [&](const char* name, ShapeRecipe recipe, Vec3 turn) {
    Object& gift = AddModel(box, std::string("craft ") + name, std::move(recipe), {0, 0.34f, 0}, turn);
    gift.name = name;
    gift.Hide();
    AddEffect(gift, effect::SparkleBurst(), {0, 0.3f, 0}, 0.4f);
    WhenShown(gift, Sounding(sfx::Sparkle()));
    return Ref<Object>(gift);
  };
  chooser.gift1 = place("heart", [] { return props::Heart(0xFF3D74).Scale(0.32f); }, {-20, 0, 0});
  chooser.gift2 = place("ring", [] { return props::Ring().Scale(3); }, {-30, 0, 0});
  chooser.gift3 = place("gem", [] { return props::Gem(0x9FE8FF).Scale(0.3f).Glow(0.2f); }, {});
  // The gem gets this cue after the sparkle that `place` has already tied to it.
  WhenShown(*chooser.gift3, Sounding(sfx::Magic()));

  Object& screen = AddScreen(level, "gifts");
  // The options stand in the order of gift1, gift2 and gift3.
  const Picker picker = AddPicker(screen, chooser,
                                  {.name = "gift tray",
                                   .options = {{{Emoji{"💝"}, "Heart", hue::kPink},
                                                {Emoji{"💍"}, "Ring", hue::kGold},
                                                {Emoji{"💎"}, "Gem", hue::kPurple}}},
                                   .confirm = {.label = "Close it!", .icon = Emoji{"🎁"}, .throbs = true}});
  picker.tray->Hide();
  flow.giftPanel = picker.tray;
}

// Takes its own copy of the list, so it must be complete by now: one box, four flaps and one lid
// make six renderers.
void AddPatterns(Object& level, Gift_GameFlow& flow, std::vector<Ref<MeshRenderer>> wrapping) {
  auto& chooser = level.Add<Gift_ChooseBoxTexture>();
  chooser.boxMaterials = std::move(wrapping);
  chooser.textures = {Wrapping(0), Wrapping(1), Wrapping(2)};
  Object& screen = AddScreen(level, "patterns");
  const Picker picker = AddPicker(screen, chooser,
                                  {.name = "pattern tray",
                                   .options = {{{Picture(Fabric(0).texture), "Hearts", hue::kPink},
                                                {Picture(Fabric(1).texture), "Daisies", hue::kGold},
                                                {Picture(Fabric(2).texture), "Stars", hue::kPurple}}},
                                   .confirm = {.label = "Wrap it!", .icon = Emoji{"🎀"}, .throbs = true}});
  picker.tray->Hide();
  flow.texturePanel = picker.tray;
}

// Takes `wrapping` by reference, since the lid's renderer has to reach the caller's list before
// the patterns are set up.
void AddLid(Object& desk, Object& screen, Gift_GameFlow& flow, std::vector<Ref<MeshRenderer>>& wrapping) {
  const Vec3 top = kBox + craft::kBoxHeight * kUp;
  // A lid slips down over the top of the box.
  Object& seat = desk.AddChild("lid's place", top - 0.2f * kUp);
  // The lid starts 3 units to the side at this same height, so its way in is level. From here to
  // the seat, 0.2 under the box's top, it has 1.3 to go down.
  flow.coverTarget = desk.AddChild("over the box", top + kLidOver * kUp);
  // It comes in from the side.
  Object& lid = desk.AddChild("lid", top + Vec3(3, kLidOver, 0));
  wrapping.emplace_back(Wrap(AddModel(lid, "craft gift lid", craft::GiftLid)));
  lid.Hide();
  WhenShown(lid, Sounding(sfx::Whoosh()));
  auto& cover = lid.Add<Gift_CoverController>();
  // Off while the lid comes in, so that a swipe cannot bring it down before it is over the box.
  cover.SetEnabled(false);
  cover.targetPos = seat;
  cover.moveSpeed = -0.3f;
  lid.Add<AudioSource>(sfx::Thud());
  cover.tut = AddHint(screen, {.move = HintMove::Swipe, .target = lid, .at = {0, 120}, .reach = {0, -420}});
  cover.tut->name = "lid hint";
  cover.tut->Hide();
  // As it lands: the last of the way, a burst of confetti, applause and a thump in the hand.
  cover.vfx = AddHiddenEffect(desk, effect::ConfettiRain(), top + 1.6f * kUp, 0.6f);
  // A child of the confetti, so it shows along with it. At 1.6 - 1.2 it sits 0.4 over the box's
  // top, near the lid, while the confetti starts higher.
  AddEffect(*cover.vfx, effect::SparkleBurst(), -1.2f * kUp, 0.6f);
  auto& buzz = cover.vfx->Add<HapticSource>(haptic::kHeavy);
  // The closure runs long after this function has returned, so it keeps Refs. The seat's position
  // is read as the burst is shown, not now.
  const Ref<Object> lidRef = lid, seatRef = seat;
  WhenShown(*cover.vfx, InOrder({[lidRef, seatRef] { tween::Move(*lidRef, seatRef->Position(), 0.15f); },
                                 Sounding(sfx::Applause()), Call(buzz, &HapticSource::Play)}));
  flow.cover = lid;
}

}  // namespace

// Fills the flow's references, the room's own camera among them. `box` is changed on the way:
// AddLid adds to its list before AddPatterns copies it.
void AddGiftBox(const CraftRoom& room, Object& level, Gift_GameFlow& flow) {
  Object& screen = AddScreen(level, "gift box screen");
  Object& desk = AddDesk(level);
  Box box = AddBox(desk, screen, flow);
  AddGifts(level, box.root, flow);
  AddLid(desk, screen, flow, box.wrapping);
  AddPatterns(level, flow, box.wrapping);

  flow.startCam = room.camera;
  flow.topCam = AddHiddenCamera(level, "top camera", {0, 2.05f, -0.55f}, {0, 0.8f, -0.02f}, 46);
  // High enough to keep the lid, brought over the box, in sight below the counters.
  flow.sideCam = AddHiddenCamera(level, "side camera", {0, 1.3f, -1.0f}, {0, 1.07f, 0.02f}, 46);
}

}  // namespace vow
