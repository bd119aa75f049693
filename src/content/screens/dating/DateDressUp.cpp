/*
 * Builds the closet where the heroine is dressed for a date: a room with a camera, a sheet of
 * tiles, and a cat that offers looks in pairs. BuildDateCloset makes the room first, since the
 * tiles and the cat both need its heroine, and the intro last, since it hooks into the cat's
 * bubbles. Every choice is linked to two heroines, the one in this room and the one passed in as
 * atTable. The whole closet starts hidden, and portraits wait until their panel or bubble first
 * becomes active.
 */
#include "content/screens/dating/DateDressUp.h"

#include <limits>

#include "content/cast/DateWardrobe.h"
#include "content/cast/Heroine.h"
#include "content/cast/Pets.h"
#include "content/kit/animals/Pet.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/DoubleTapGuard.h"
#include "content/screens/Day.h"
#include "content/screens/closet/ClosetTile.h"
#include "content/sets/DressingRoom.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Control.h"
#include "game/wardrobe/closet/Appearances.h"
#include "game/wardrobe/closet/Closets.h"
#include "game/wardrobe/dating/DateCloset.h"

namespace vow {
namespace {

/// Further down than any camera sees, and away from the day's own fitting stage.
constexpr Vec3 kOrigin{0, -300, 40};
constexpr Place kSheet{.anchor = anchor::kBottom, .stretch = {1, 0.42f}, .pivot = anchor::kBottom};
constexpr float kBubbleY = 400;  ///< Of the cat's bubbles, above the middle of the screen.
constexpr Vec2 kBubbleSize{330, 380};

// The room

struct Room {
  Ref<Object> stage;
  Ref<Date_MainCharacterAppearance> heroine;
  Ref<Animator> cat;
  Ref<ParticleSystem> hairPuff, dressPuff;
};

// Makes the stage as a child of the closet, so it shows and hides with it. The returned Room holds
// just the parts that the tiles and the cat need later.
Room AddRoom(Object& closet) {
  Object& stage = closet.AddChild("date dressing room", kOrigin);
  stage.AddChild("camera").Add<Camera>().farPlane = 20;
  stage.Add<Lighting>(Light{.hazeStart = 20, .hazeEnd = 30, .shadowDistance = 12});
  AddDressingRoom(stage);
  Object& turntable = stage.AddChild("turntable", kPodiumTop);
  auto& turner = turntable.Add<Animator>();
  turner.Add("Twirl").Turn(turntable, {{0, {}}, {0.7f, {0, 360, 0}}}).Fade(0);
  const Figure heroine = BuildDateHeroine(turntable, {}, 172);
  auto& appearance = heroine.root->Get<Date_MainCharacterAppearance>();
  appearance.loaded.Add([&turner] {
    // A look loaded while the room isn't live changes without a twirl.
    if (turner.IsLive()) turner.SetTrigger("Twirl");
  });

  Pet& cat = BuildPet(stage, cast::kCoco, kPetCushionTop, 200);
  cat.animator->SetRest("Sit");
  ParticleSystem& hair = AddEffect(stage, effect::SparkleBurst().OnRequest(), kPodiumTop + Vec3(0, 1.45f, 0));
  // The sound sits on the effect's own object, so whoever holds the effect can reach it from
  // there.
  hair.GetObject().Add<AudioSource>(sfx::Magic());
  ParticleSystem& dress = AddEffect(stage, effect::Poof().OnRequest(), kPodiumTop + Vec3(0, 0.8f, 0));
  dress.GetObject().Add<AudioSource>(sfx::Poof());

  const Vec3 middle = kOrigin + Vec3(0.2f, 0.25f, 0);
  // The name matters: BuildDateCloset finds the camera by it.
  AddVirtualCamera(closet, "closet camera", middle + Vec3(0, 1.7f, -8), middle, 30).blendIn = 0;
  return {stage, appearance, cat.animator, hair, dress};
}

// The tiles

void Stock(Object& panel, std::vector<Ref<Date_ClosetItemController>>& list, ClosetType type,
           const std::vector<cast::DateLook>& looks, const Frame& frame, Room& room,
           Date_MainCharacterAppearance& atTable) {
  // Leaves 140 free at the top of the panel for the tabs and the Go button.
  Grid grid(panel, "tiles", {.at = {0, -70}, .size = {0, -140}, .stretch = {1, 1}},
            {.lanes = 4, .cell = {242, 300}, .gap = 18});
  for (const cast::DateLook& look : looks) {
    const std::string& name =
        type == ClosetType::hair ? cast::Hairdos()[look.index].name : cast::Costumes()[look.index].name;
    auto& item = panel.AddChild(name).Add<Date_ClosetItemController>();
    // Points into the full list of hairdos or costumes, not into this shorter list. If the first
    // look has index 7, its item gets 7 and not 0, and the name and portrait come from entry 7.
    item.index = look.index;
    item.closetType = type;
    item.isRv = look.cost.video;
    item.isFree = !look.cost.video && look.cost.money == 0;
    // As the price of a video item, the largest int keeps any balance from seeming enough to buy
    // it.
    item.price = look.cost.video ? std::numeric_limits<int>::max() : look.cost.money;
    item.watchAdPanel = frame.earningScreen;
    // Both heroines are given, so a choice made here can also reach the one at the table.
    item.mainCharacterAppearance = {room.heroine, atTable};
    item.LoadButtons();
    list.emplace_back(item);
    Image& picture = AddClosetTile(grid, item, {});
    // A portrait is dear to make: not before the closet first opens.
    WhenStarted(panel, [&picture, &item, type, index = look.index] {
      picture.picture =
          type == ClosetType::hair ? HairPortrait(item.GetObject(), index) : DressPortrait(item.GetObject(), index);
    });
  }
}

// The cat's ideas

struct Idea {
  Ref<Object> offer;
  std::array<Ref<Date_BubbleController>, 2> bubbles;
};

// Makes one idea, a pair of bubbles side by side: the left one is chosen with a plain press, the
// right one with a video. Both share one target in the middle. The idea starts hidden, and its pop
// sounds when it is shown.
Idea AddIdea(Object& group, std::pair<int, int> looks, bool dress, Date_CatController& cat) {
  Object& offer = AddElement(group, "idea");
  offer.Add<Date_BubbleParent>();
  offer.Hide();
  SoundOnShow(offer, sfx::Pop());
  Object& target = AddElement(offer, "chosen", AtCentre(0, kBubbleY + 40, kBubbleSize));
  Idea idea{offer, {}};
  for (int side = 0; side < 2; ++side) {
    const bool left = side == 0;
    const int index = left ? looks.first : looks.second;
    Object& holder = AddElement(offer, left ? "left" : "right", AtCentre(left ? -340 : 340, kBubbleY, kBubbleSize));
    // The bubble is a child of its holder, so it can move to the target while the holder keeps its
    // place on the left or right.
    Object& bubble = AddElement(holder, left ? "left idea" : "right idea");
    auto& rules = bubble.Add<Date_BubbleController>();
    auto& button = bubble.Add<Button>();
    rules.catController = cat;
    rules.isLeft = left;
    rules.isDress = dress;
    rules.isRV = !left;
    rules.index = index;
    rules.target = target;
    AddImage(bubble, "paper", style::Card(60, hue::kPink.top)).blocksPointer = true;
    Image& look = AddImage(bubble, "look", {}, AtCentre(0, 30, Vec2(280)));
    // Waits for the bubble's first active frame, so ideas that are never offered cost no
    // portraits.
    WhenStarted(bubble, [&look, &bubble, dress, index] {
      look.picture = dress ? DressPortrait(bubble, index) : HairPortrait(bubble, index);
    });
    // Both bubbles get both captions, as the controller is given the two to choose between.
    rules.leftTXT = AddTitle(bubble, "Sweet! 🎀", AtBottom(0, 50, {300, 70}), 48, hue::kPink).GetObject();
    rules.rightTXT = AddTitle(bubble, "Bold! 🔥", AtBottom(0, 50, {300, 70}), 48, hue::kPurple).GetObject();
    rules.rvIMG = AddImage(bubble, "video", style::Outlined(icon::Video(), hue::kBlue.outline),
                           {.anchor = anchor::kTopRight, .at = {-40, -40}, .size = Vec2(70)})
                      .GetObject();
    rules.selectedIMG = AddImage(bubble, "chosen", style::Outlined(icon::Tick(), hue::kGreen.outline),
                                 {.anchor = anchor::kTopLeft, .at = {40, -40}, .size = Vec2(80)})
                            .GetObject();
    rules.selectedIMG->Hide();
    // The light haptic tap is a second listener, so it comes with either kind of choice.
    button.onClick.Add(left ? Call(rules, &Date_BubbleController::Select)
                            : Call(rules, &Date_BubbleController::SelectRV));
    button.onClick.Add([] { TheHaptics().Play(haptic::kLight); });
    idea.bubbles[side] = rules;
  }
  // A second pass, because each bubble needs the other and both must exist first. For side 0, 1 -
  // side is 1, and the reverse.
  for (int side = 0; side < 2; ++side) {
    idea.bubbles[side]->otherBTN = idea.bubbles[1 - side]->GetObject().Get<Button>();
    idea.bubbles[side]->otherOne = idea.bubbles[1 - side]->GetObject();
  }
  return idea;
}

// Puts the cat's controller on the screen and fills its lists of ideas, hair first and then
// dresses. Choosing is a chain: a hair bubble knows the dress group as its next step.
Date_CatController& AddStylist(Object& screen, Date_ClosetController& closet, Room& room,
                               Date_MainCharacterAppearance& atTable) {
  auto& cat = screen.Add<Date_CatController>();
  cat.closetController = closet;
  cat.appearance1 = room.heroine;
  cat.appearance2 = atTable;
  cat.changeHairVFX = room.hairPuff;
  cat.changeDressVFX = room.dressPuff;
  // One cat plays both parts, so both fields share its animator.
  cat.judgeAnim = cat.catAnim = room.cat;

  cat.hairParent = AddElement(screen, "hair ideas");
  cat.dressParent = AddElement(screen, "dress ideas");
  // Dress ideas wait until a hairdo has been dealt with.
  cat.dressParent->Hide();
  AddTitle(*cat.hairParent, "Coco says: which hair?", AtCentre(-130, kBubbleY - 225, {640, 70}), 46, hue::kPink);
  AddTitle(*cat.dressParent, "Coco says: which dress?", AtCentre(-130, kBubbleY - 225, {640, 70}), 46, hue::kPink);
  const auto add = [&](Object& group, const std::vector<std::pair<int, int>>& ideas, bool dress, Objects& offers) {
    for (const auto& looks : ideas) {
      const Idea idea = AddIdea(group, looks, dress, cat);
      offers.push_back(idea.offer);
      for (const Ref<Date_BubbleController>& bubble : idea.bubbles) {
        bubble->thisParent = group;
        // Dress bubbles are left without a next group, as they are the last step. The dress group
        // must be made before this runs for the hair bubbles.
        if (!dress) bubble->nextParent = cat.dressParent;
      }
    }
  };
  add(*cat.hairParent, cast::CatHairIdeas(), false, cat.hairs);
  add(*cat.dressParent, cast::CatDressIdeas(), true, cat.dresses);

  // Sits 95 below the titles, on the left, and carries a video mark because new ideas are paid for
  // by watching one.
  Button& shuffle = AddRoundButton(screen, "New ideas", Emoji{"🔀"}, hue::kBlue,
                                   AtCentre(-360, kBubbleY - 320, Vec2(130)), Call(cat, &Date_CatController::ChangeRV));
  AddImage(shuffle.GetObject(), "video", style::Outlined(icon::Video(), hue::kBlue.outline),
           {.anchor = anchor::kBottomRight, .at = {-10, 10}, .size = Vec2(56)});
  cat.CBRV = shuffle.GetObject();
  return cat;
}

}  // namespace

Date_ClosetController& BuildDateCloset(const Frame& frame, Date_MainCharacterAppearance& atTable) {
  Object& closetRoot = frame.Root().AddChild("date closet");
  closetRoot.Hide();
  auto& closet = closetRoot.Add<Date_ClosetController>();
  closet.dateDress = closetRoot;
  // Also adds the closet's camera, which the next line looks up, so the two can't be swapped.
  Room room = AddRoom(closetRoot);
  closet.closetCam = *closetRoot.FindChild("closet camera");

  // Placed on the Level layer, and guarded as a whole, so the tiles and the bubbles share one
  // double-tap guard.
  Object& screen = AddScreen(closetRoot, "closet screen", UiLayer::Level);
  SoundOnShow(screen, sfx::Meow());
  GuardAgainstDoubleTap(screen);
  Object& sheet = AddElement(screen, "sheet", kSheet);
  AddImage(sheet, "paper", style::Card(64, hue::kPink.top), {.at = {0, -60}, .size = {24, 120}, .stretch = {1, 1}})
      .blocksPointer = true;
  closet.hairPanel = AddElement(sheet, "hair");
  closet.dressPanel = AddElement(sheet, "dresses");
  Stock(*closet.hairPanel, closet.hair, ClosetType::hair, cast::DateHairdos(), frame, room, atTable);
  Stock(*closet.dressPanel, closet.dress, ClosetType::dress, cast::DateCostumes(), frame, room, atTable);
  AddTabs(sheet,
          {{"Dresses", {}, Call(closet, &Date_ClosetController::OpenDressPanel)},
           {"Hair", {}, Call(closet, &Date_ClosetController::OpenHairPanel)}},
          {.anchor = anchor::kTop, .at = {-60, -72}, .size = {560, 100}});
  // Runs after both panels are stocked and leaves the dresses open, in line with the first tab.
  closet.OpenDressPanel();
  Button& go = AddButton(sheet, {.label = "Go! 💕", .hue = hue::kGreen, .throbs = true},
                         {.anchor = anchor::kTopRight, .at = {-150, -72}, .size = {260, 120}},
                         Call(closet, &Date_ClosetController::ExitCloset));
  SoundOnShow(go.GetObject(), sfx::Pop());

  Date_CatController& cat = AddStylist(screen, closet, room, atTable);

  auto& intro = screen.Add<DateCatSave>();
  // The cat's greeting is added after the stylist's parts, so it is drawn over them.
  intro.dateCat = AddElement(screen, "cat intro");
  AddBanner(*intro.dateCat, "Meow! I'm Coco, your stylist. Tap the look you love!", hue::kPink).Show();
  // The finger points at the left bubble, the one that needs no video: -340 and kBubbleY are the
  // place AddIdea gives it.
  intro.finger = AddHint(*intro.dateCat, {.move = HintMove::Tap, .at = {-340, kBubbleY}});
  intro.closeobjs = {sheet};
  // Pressing any hair bubble puts the greeting away. This has to follow AddStylist, which fills
  // cat.hairs.
  for (const Ref<Object>& offer : cat.hairs) {
    // Hidden controls must be included, because AddIdea hides each offer as it makes it and a
    // plain search could miss the buttons.
    for (Control* bubble : offer->FindAllInChildren<Control>(Search::IncludeHidden)) {
      if (auto* button = dynamic_cast<Button*>(bubble)) button->onClick.Add(Hiding(intro.dateCat));
    }
  }
  return closet;
}

}  // namespace vow
