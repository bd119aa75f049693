/*
 * Photographs the wedding hall through its own shots: with a couple and guests, with guests
 * reacting, and in each style and trim. Every exhibit comes from HallExhibit, which builds a fresh
 * hall, hides its decor, lets a `dress` function furnish it and then puts a camera on the chosen
 * shot. The sheets differ only in the dress functions, shots and cell sizes they pass.
 */
#include "content/cast/Cast.h"
#include "content/kit/figure/Figure.h"
#include "content/sets/hall/Guests.h"
#include "engine/render/Camera.h"
#include "playtest/gallery/Gallery.h"

namespace vow {
namespace {

// Exactly 9:16 (288 * 16 / 9 = 512), so the whole screen is shown without cropping.
constexpr glm::ivec2 kSmallScreen{288, 512};

/// Has the guests react once the scene runs.
struct Cue : Behaviour {
  // Assigned right after Add, which is why it is read in OnStart and not earlier.
  Reaction reaction{};

  void OnStart() override { GetObject().Get<Guests>().React(reaction); }
};

void AddCouple(Object& spot) {
  BuildFigure(spot, cast::Bride(), {0.36f, 0, 0}, -10);
  BuildFigure(spot, cast::Groom(), {-0.36f, 0, 0}, 10);
}

/// The hall as `dress` leaves it, seen in `shot`.
Exhibit HallExhibit(std::string label, HallShot HallShots::*shot, std::function<void(const HallSet&)> dress) {
  // The shot is a pointer to member because the HallSet it selects from exists only once the scene
  // is being built. `dress` is moved in, so the exhibit owns whatever it captured.
  const auto build = [shot, dress = std::move(dress)](Object& stage) {
    const HallSet set = BuildHallSet(stage);
    // Has to come before `dress`, which sets the looks itself on some sheets.
    set.root->FindChild("decor")->Hide();  // It would put on the saved looks.
    dress(set);
    (set.shots.*shot).pose->Add<Camera>().fieldOfView = (set.shots.*shot).fieldOfView;
  };
  return {.label = std::move(label), .build = build, .ownCamera = true, .moments = {0.6f}};
}

// Used as a dress function by itself and as the start of `judging`.
void Wedding(const HallSet& set) {
  AddCouple(*set.spots.judging);
  AddGuests(set);
}

Sheet Shots() {
  const auto judging = [](const HallSet& set) {
    Wedding(set);
    set.desk.file->PlaceAt(*set.desk.fileRaised);
    set.desk.pen->Show();
  };
  const auto officiating = [](const HallSet& set) { BuildFigure(*set.spots.officiant, cast::Heroine()); };
  const auto opened = [](const HallSet& set) {
    // The list copies the two HallDoor values, but `leaf` still refers to the object in the scene,
    // so the real doors swing.
    for (const HallDoor& door : {set.leftDoor, set.rightDoor}) door.leaf->PlaceAt(*door.swungOpen);
    AddCouple(*set.spots.entrance);
  };
  return {"hall-shots",
          {HallExhibit("file raised", &HallShots::desk, judging), HallExhibit("signing", &HallShots::signing, judging),
           HallExhibit("couple", &HallShots::couple, Wedding), HallExhibit("wide", &HallShots::wide, Wedding),
           HallExhibit("officiant", &HallShots::officiant, officiating),
           HallExhibit("doors", &HallShots::doors, opened), HallExhibit("side exit", &HallShots::sideExit, Wedding)},
          {360, 640},
          4};
}

Sheet Reactions() {
  Sheet sheet{"hall-guests", {}, {360, 640}, 5};
  for (const auto& [label, reaction] : {std::pair{"cheer", Reaction::Cheer},
                                        {"clap", Reaction::Clap},
                                        {"laugh", Reaction::Laugh},
                                        {"gasp", Reaction::Gasp},
                                        {"sad", Reaction::Sad}}) {
    sheet.exhibits.push_back(HallExhibit(label, &HallShots::desk, [reaction = reaction](const HallSet& set) {
      // The cue must be on the same object as Guests, since it finds them through its own
      // GetObject().
      AddGuests(set).GetObject().Add<Cue>().reaction = reaction;
    }));
    // Replaces HallExhibit's 0.6 seconds, giving a reaction that begins with the scene longer to
    // play.
    sheet.exhibits.back().moments = {1};
  }
  return sheet;
}

/// Each of `count` looks, from the desk and in each tab of the shop.
Sheet Looks(std::string name, int count, bool trims) {
  // Makes four shots times `count` exhibits, shot by shot. When `trims` is false, `count` must not
  // exceed the entries of kHallStyleNames.
  Sheet sheet{std::move(name), {}, kSmallScreen, trims ? 8 : 6};
  for (const auto shot : {&HallShots::desk, &HallShots::lecternShop, &HallShots::chairShop, &HallShots::wallShop}) {
    for (int i = 0; i < count; ++i) {
      sheet.exhibits.push_back(
          HallExhibit(trims ? "trim " + std::to_string(i + 1) : kHallStyleNames[i], shot, [=](const HallSet& set) {
            // Varies one of the two and holds the other at 0. The third trim exhibit, for example,
            // is labelled "trim 3" and shows style 0 with trim 2.
            for (const HallLooks& looks : {set.lecterns, set.chairs, set.walls})
              looks.Show(trims ? 0 : i, trims ? i : 0);
          }));
    }
  }
  return sheet;
}

const GalleryWing wing([](Gallery& gallery) {
  gallery.sheets.push_back({"hall-desk", {HallExhibit("", &HallShots::desk, Wedding)}, {720, 1280}, 1});
  // At 540 wide, 9:16 would be 960 tall, so this cell is taller and the picture is rendered at the
  // full 1260.
  gallery.sheets.push_back({"hall-tall", {HallExhibit("9:21", &HallShots::desk, Wedding)}, {540, 1260}, 1});
  gallery.sheets.push_back(Shots());
  gallery.sheets.push_back(Reactions());
  gallery.sheets.push_back(Looks("hall-styles", kHallStyleCount, false));
  gallery.sheets.push_back(Looks("hall-trims", kHallTrimCount, true));
});

}  // namespace
}  // namespace vow
