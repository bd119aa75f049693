/*
 * Fills the gallery with sheets of people: the cast, the wardrobe, facial expressions, skirts in
 * motion and portraits. Whole and HeadOf make the common exhibits, and Mannequin gives a
 * bare-headed model to dress. Building is put off: an exhibit holds a function that makes its
 * figure when handed a stage. Several loops run over enum numbers, so the order of those enums
 * decides which model wears what.
 */
#include "Gallery.h"
#include "content/cast/Cast.h"
#include "content/cast/Roster.h"
#include "content/cast/stories/Stories.h"
#include "content/kit/figure/Catalogue.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/modelling/Primitives.h"
#include "content/props/Plants.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

namespace vow {
namespace {

constexpr float kFront = 180, kSide = 100, kBack = 10;

// The person is copied into the build function, so callers may pass a temporary or a loop
// variable.
Exhibit Whole(std::string label, const Person& person, float yaw) {
  return {
      .label = std::move(label), .build = [=](Object& stage) { BuildFigure(stage, person, {}, yaw); }, .height = 2.2f};
}

// Still builds the whole figure; the target and the height alone bring the view in on the head.
Exhibit HeadOf(std::string_view label, const Person& person, float yaw) {
  Exhibit exhibit = Whole(std::string(label), person, yaw);
  exhibit.target = {0, 1.3f, 0};
  exhibit.height = 1.3f;
  return exhibit;
}

// Accessories are cleared so that none hides the hair or garment on show, or mixes with the item
// being shown.
Person Mannequin(bool feminine) {
  Person person = feminine ? cast::Heroine() : cast::Groom();
  person.accessories.clear();
  return person;
}

void AddCast(Gallery& gallery) {
  for (const auto& view : {std::pair{"front", kFront}, {"side", kSide}, {"back", kBack}}) {
    Sheet sheet{.name = std::string("cast-") + view.first, .cell = {300, 420}};
    for (const Person& person : cast::Everyone()) sheet.exhibits.push_back(Whole(person.name, person, view.second));
    gallery.sheets.push_back(sheet);
  }
  Sheet story{.name = "cast-story", .cell = {300, 420}};
  for (const Person& person : cast::StoryPeople()) story.exhibits.push_back(Whole(person.name, person, kFront));
  gallery.sheets.push_back(story);
  Sheet guests{.name = "cast-guests", .columns = 7};
  for (int number = 0; number < 14; ++number) {
    // Gives the label and framing; the empty person is never built, as the next statement replaces
    // the build function.
    guests.exhibits.push_back(Whole("Coarse guest", {}, 0));
    guests.exhibits.back().build = [number](Object& stage) {
      const Figure guest = BuildFigure(stage, cast::Guest(number), {}, kFront - 15);
      // Includes hidden renderers, so that parts hidden at this point turn coarse as well.
      for (auto* renderer : guest.root->FindAllInChildren<MeshRenderer>(Search::IncludeHidden))
        renderer->detail = Detail::Coarse;
    };
  }
  gallery.sheets.push_back(guests);

  Sheet couples{.name = "cast-couples", .cell = {330, 360}};
  for (const CoupleProfile& couple : cast::Roster()) {
    couples.exhibits.push_back(
        {.label = couple.man.person.name + " and " + couple.woman.person.name, .build = [&couple](Object& stage) {
           // The two stand 0.92 apart, turned ten degrees from the front in opposite directions.
           BuildFigure(stage, couple.man.person, {0.46f, 0, 0}, kFront + 10);
           BuildFigure(stage, couple.woman.person, {-0.46f, 0, 0}, kFront - 10);
         }});
  }
  gallery.sheets.push_back(couples);
}

void AddWardrobe(Gallery& gallery) {
  constexpr Color kDyes[] = {hair::kChestnut, hair::kBlond, hair::kGinger, hair::kBlack, hair::kPink};
  Sheet hairs{.name = "figure-hair", .cell = {200, 230}, .columns = 10};
  for (int style = 0; style < int(HairStyleNames().size()); ++style) {
    // Relies on the enum's order: Curly and all styles after it go on the heroine, the earlier
    // ones on the groom. A new style must be placed on the right side of Curly.
    Person person = Mannequin(HairStyle(style) >= HairStyle::Curly);
    // The dyes repeat after five: style 7 takes entry 2, ginger.
    person.hair = {HairStyle(style), kDyes[style % std::size(kDyes)]};
    hairs.exhibits.push_back(HeadOf(NameOf(person.hair.style), person, kFront));
    // The same head from another angle, unlabelled because it follows its front view.
    hairs.exhibits.push_back(HeadOf("", person, 50));
  }
  Sheet outfits{.name = "figure-outfits", .cell = {250, 370}, .columns = 7};
  for (int garment = 0; garment < int(Garments().size()); ++garment) {
    // As with hair, the order counts: TieredGown and what follows it are worn by the heroine.
    Person person = Mannequin(Garment(garment) >= Garment::TieredGown);
    person.outfit = {Garment(garment)};
    outfits.exhibits.push_back(Whole(std::string(Garments()[garment].name), person, kFront - 15));
  }
  Sheet items{.name = "figure-accessories", .cell = {210, 260}, .columns = 9};
  for (int item = 0; item < int(Items().size()); ++item) {
    // Odd items go on the heroine and even ones on the groom, whatever the item is.
    Person person = Mannequin(item % 2 == 1);
    person.accessories = {{Item(item)}};
    items.exhibits.push_back(HeadOf(Items()[item].name, person, kFront - 20));
    // Widens the 1.3 that HeadOf set, leaving more room around the head.
    items.exhibits.back().height = 1.6f;
  }
  gallery.sheets.insert(gallery.sheets.end(), {hairs, outfits, items});
}

void AddExpressions(Gallery& gallery) {
  Sheet sheet{.name = "figure-expressions", .cell = {220, 230}, .columns = 7};
  for (const Person& person : {cast::Bride(), cast::Groom()}) {
    for (int mouth = int(Mouth::Smile); mouth <= int(Mouth::Oo); ++mouth) {
      // Indexed by the mouth's number less one, so Smile must be number 1 and the table needs an
      // entry up to Oo. A mouth added in between shifts the pairs after it.
      constexpr Eye kEyes[] = {Eye::Open, Eye::Happy,    Eye::Hearts, Eye::Wide,  Eye::Open, Eye::Open, Eye::Dizzy,
                               Eye::Shut, Eye::Squeezed, Eye::Open,   Eye::Teary, Eye::Open, Eye::Open, Eye::Open};
      // Squared for the lid, signed for the rest: a frown has cross -1, which gives lid 0.2, slope
      // -0.3 and brow tilt -0.09, while a smirk gives the same lid with the other two positive.
      const float cross = Mouth(mouth) == Mouth::Grimace || Mouth(mouth) == Mouth::Smirk  ? 1
                          : Mouth(mouth) == Mouth::Frown || Mouth(mouth) == Mouth::Wobble ? -1
                                                                                          : 0;
      const Expression expression{.lid = cross * cross * 0.2f,
                                  .slope = cross * 0.3f,
                                  .browTilt = cross * 0.09f,
                                  .eyes = kEyes[mouth - 1],
                                  .mouth = Mouth(mouth)};
      sheet.exhibits.push_back({.build =
                                    [=](Object& stage) {
                                      // A lone head without a body, placed at the origin, which is
                                      // why the target is zero here and not the 1.3 of HeadOf.
                                      Object& head = stage.AddChild("Head", {}, {0, kFront, 0});
                                      head.Add<Face>(person).SetExpression(expression);
                                    },
                                .target = {0, 0, 0},
                                .height = 2.5f,
                                .pitch = 0});
    }
  }
  gallery.sheets.push_back(sheet);
}

void AddSkirtsInMotion(Gallery& gallery) {
  Sheet sheet{.name = "figure-skirts", .columns = 7};
  for (const char* gesture : {"Walk", "Sit", "Wave"}) {
    // Seven garments match the seven columns, so each gesture fills its own row. Adding a garment
    // means changing the columns too.
    for (Garment garment : {Garment::TieredGown, Garment::MermaidGown, Garment::Dress, Garment::Vestment,
                            Garment::SkirtSuit, Garment::TrenchCoat, Garment::Tuxedo}) {
      Person person = Mannequin(garment >= Garment::TieredGown);
      person.outfit = {garment};
      sheet.exhibits.push_back({.label = gesture,
                                .build =
                                    [=](Object& stage) {
                                      const Figure figure = BuildFigure(stage, person, {}, 135);
                                      figure.animator->SetBool(gesture, true);
                                      // Wrapped in a string_view to compare the letters; a bare ==
                                      // would compare pointers.
                                      if (std::string_view(gesture) != "Walk") return;
                                      // Starts one unit back and moves to the origin in one second
                                      // at an even pace, so that at 0.9 the walker is a tenth of a
                                      // unit short of the middle and still moving.
                                      figure.root->SetPosition(figure.root->Forward() * -1.f);
                                      tween::Move(*figure.root, {}, 1).Ease(Ease::Linear);
                                    },
                                .moments = {0.9f}});
    }
  }
  gallery.sheets.push_back(sheet);
}

void AddPortraits(Gallery& gallery) {
  Sheet sheet{.name = "figure-portraits", .cell = {300, 300}, .columns = 5};
  // Takes a function and not a finished texture, because a portrait needs the stage, which exists
  // only when the exhibit is built.
  const auto hang = [&](std::function<Texture(Object&)> take) {
    sheet.exhibits.push_back({.build =
                                  [take = std::move(take)](Object& stage) {
                                    AddModel(stage, "portrait card",
                                             [] {
                                               return Panel({}, {1, 1});
                                             })
                                        .Get<MeshRenderer>()
                                        .materials = {{.texture = take(stage), .glow = 1, .blend = Blend::Transparent}};
                                  },
                              .target = {0, 0, 0},
                              .height = 1,
                              .pitch = 0});
  };
  // Four framings of two people make eight cards; with the baby and the bouquet that is ten, two
  // full rows of five.
  for (Framing framing : {Framing::Face, Framing::Bust, Framing::Full, Framing::Outfit}) {
    hang([=](Object& stage) { return PortraitOf(stage, cast::Bride(), framing); });
    hang([=](Object& stage) { return PortraitOf(stage, cast::Policeman(), framing, "Wave"); });
  }
  hang([](Object& stage) { return PortraitOf(stage, cast::Baby(), Framing::Full); });
  hang([](Object& stage) { return PortraitOf(stage, "bouquet", [] { return props::Bouquet(); }); });
  gallery.sheets.push_back(sheet);
}

// The order of these calls is the order in which the sheets join the gallery.
const GalleryWing wing([](Gallery& gallery) {
  AddCast(gallery);
  AddWardrobe(gallery);
  AddExpressions(gallery);
  AddSkirtsInMotion(gallery);
  AddPortraits(gallery);
});

}  // namespace
}  // namespace vow
