#include "content/sets/robbery/RobberyStages.h"

#include "content/ceremony/special/SearchLens.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Riches.h"
#include "content/props/Science.h"
#include "content/sets/craft/CraftFeedback.h"
#include "content/sets/robbery/RobberyShapes.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/investigation/lens/XRayController.h"
#include "game/minigames/investigation/thief/ThiefRadars.h"
#include "game/minigames/investigation/thief/Thief_ObjectSearch.h"

// The search for the thief's print on the dresser, by tapping its things or by holding a glass over them.
namespace vow {
namespace {

struct DresserThing {
  const char* name;
  ShapeRecipe shape;
  float x;    ///< Along the dresser.
  Vec3 size;  ///< For its box.
};

/// What stands on the dresser. The jewel box, the third, keeps the thief's print.
std::vector<DresserThing> DresserThings() {
  return {{"perfume", [] { return props::RoundFlask(0xFF9DBB); }, -0.5f, {0.12f, 0.2f, 0.12f}},
          {"photo frame", robbery::PhotoFrame, -0.17f, {0.18f, 0.24f, 0.08f}},
          {"jewel box", robbery::JewelBox, 0.15f, {0.22f, 0.22f, 0.16f}},
          {"candlestick", props::Candlestick, 0.47f, {0.1f, 0.3f, 0.1f}}};
}
constexpr std::size_t kPrinted = 2;

/// The thief's thumb, in the dust on the box's front.
Object& AddDustedPrint(Object& box, Whorl thief) {
  Object& dust = AddWorldCanvas(box, "dusted print", Vec2(200), 0.085f);
  dust.SetLocalPosition({0.04f, 0.05f, -0.083f});
  AddImage(dust, "thumbprint", Thumbprint(thief, 0x3A2A4A));
  return dust;
}

/// The print search's ribbon, shown with the dresser's things.
Object& AddPrintQuestion(Object& screen) {
  Object& question = AddScreen(screen, "print question");
  AddRibbon(question, "What did the thief touch? 🔍", AtTop(0, 330), hue::kBlue);
  question.Hide();
  return question;
}

/// Plays its object's sound as it swells from nothing: a sign that punches into view.
}  // namespace

Object& AddPrintSearch(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints, Whorl thief,
                       Ref<Object>& glass) {
  Object& things = flat.dresserTop.AddChild("on the dresser");
  Object& magnifier = flat.dresserTop.AddChild("magnifying glass", {0.32f, 0.28f, -1.0f}, {0, 0, -20});
  // Held up before the camera, its shadow would fall far across the drawers.
  AddScenery(magnifier, "magnifying glass", props::MagnifyingGlass).SetLocalScale(1.5f);
  magnifier.Hide();
  glass = magnifier;

  Object& tap = AddScreen(screen, "look closer");
  AddHint(tap, {.at = {0, 60}});
  tap.Hide();
  hints.printTut = AddPrintQuestion(screen);

  const std::vector<DresserThing> all = DresserThings();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const DresserThing& each = all[i];
    Object& thing = things.AddChild(each.name, {each.x, 0, 0});
    // The glass's two viewpoints come first among its children.
    thing.AddChild("glass on the way", {0, 0.42f, -0.6f});
    thing.AddChild("glass up close", {0, each.size.y * 0.55f, -0.26f});
    AddModel(thing, each.name, each.shape);
    AddBoxCollider(thing, each.size * 1.2f, {0, each.size.y / 2, 0}).AsTrigger();
    AddTapFeedback(thing, sfx::Whoosh());
    auto& search = thing.Add<Thief_ObjectSearch>();
    search.magnifiyngGlass = magnifier;
    search.selectTut = tap;
    search.isClear = i != kPrinted;
    if (i == kPrinted) AddDustedPrint(thing, thief);
  }
  WhenShown(things, InOrder({Showing(tap), Showing(*hints.printTut)}));
  things.Hide();
  return things;
}

Object& AddGlassSearch(const RobbedFlat& flat, Object& level, Whorl thief, Ref<Object>& glass) {
  Object& things = flat.dresserTop.AddChild("on the dresser");
  const std::vector<DresserThing> all = DresserThings();
  for (std::size_t i = 0; i < all.size(); ++i) {
    Object& thing = AddModel(things, all[i].name, all[i].shape, {all[i].x, 0, 0});
    if (i != kPrinted) continue;
    Object& print = AddDustedPrint(thing, thief);
    Object& spot = thing.AddChild("print's spot", print.LocalPosition());
    spot.tag = kRingTag;
    AddSphereCollider(spot, 0.12f);  // About the box's front: the glass is wider than the print.
    spot.Add<Thief_ObjectReference>().referencedObject = print;
  }
  things.Hide();

  // The glass is held by its handle, and its radar looks through the middle of the glass.
  Object& holder = flat.root.AddChild("glass search");
  const SearchLens lens = AddSearchLens(holder, level, flat.printCam, 3.5f);
  auto& radar = lens.radar.Add<ThiefGlassRadar>();
  radar.img = lens.fill;
  radar.source = lens.radar.AddChild("chime").Add<AudioSource>(sfx::Ding());
  WhenShown(holder, [search = Ref(lens.lens)] { search->SetEnabled(true); });
  ShowWith(flat.printCam, AddPrintQuestion(level));
  holder.Hide();
  glass = holder;
  return things;
}

}  // namespace vow
