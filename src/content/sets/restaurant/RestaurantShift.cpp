/*
 * Puts a playable shift into a Restaurant that is already built: people, trigger zones, screen
 * widgets and the game's controllers. The helpers each make one part, and AddRestaurantShift calls
 * them and joins the results by reference. The order there matters: the maid's manager and the
 * stick come before what refers to them, the stations before the chef who is given both, each
 * table before its couple, and the cues last, since they watch the rest. The rules run in the
 * Maid_ classes, which get their parts and timings here.
 */
#include "content/sets/restaurant/RestaurantShift.h"

#include "content/cast/Actor.h"
#include "content/cast/Cast.h"
#include "content/cast/Heroine.h"
#include "content/kit/effects/EffectSprites.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Labels.h"
#include "content/kit/widgets/Screens.h"
#include "content/kit/widgets/Steering.h"
#include "content/props/Props.h"
#include "content/props/Riches.h"
#include "content/screens/Day.h"
#include "content/sets/restaurant/ShiftCues.h"
#include "engine/camera/Facing.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/action/maid_restaurant/Maid_Kitchen.h"
#include "game/minigames/action/maid_restaurant/Maid_Player.h"
#include "game/minigames/action/maid_restaurant/Maid_Tables.h"

namespace vow {
namespace {

using R = Restaurant;

// Comes to 2.85. With a depth of 0.7 the zones reach from z = 2.5 to 3.2, just short of the
// counter's collider at 3.3, so the maid can stand in one without pressing on the counter.
constexpr float kStationZ = R::kCounterZ - 0.85f;
constexpr Vec3 kSteakStation{-2.2f, 0, kStationZ}, kCakeStation{-0.85f, 0, kStationZ};
constexpr Vec3 kChefStart{-1.4f, 0, R::kCounterZ + 0.62f};
constexpr float kCounterTop = 1.0f;

// Wraps a recipe as a template that makes a plate under whatever parent it is given. The key is
// kept as a bare pointer, so it must outlive the template, as a string literal does.
Template PlateOf(const char* key, ShapeRecipe recipe) {
  return [key, recipe](Object& parent) -> Object& { return AddModel(parent, key, recipe); };
}

/// A soft ring on the floor, white until the maid steps in.
SpriteRenderer& AddFloorRing(Object& zone, float size) {
  Object& ring = zone.AddChild("ring", {0, 0.02f, 0}, {90, 0, 0});
  auto& sprite = ring.Add<SpriteRenderer>(sprite::Ring(), Vec2(size));
  sprite.order = -1;
  return sprite;
}

/// A trigger zone that the maid stands in, with its ring.
Object& AddZone(Object& parent, std::string name, Vec3 at, Vec3 size) {
  Object& zone = parent.AddChild(std::move(name), at);
  AddBoxCollider(zone, size, {0, size.y / 2, 0}).AsTrigger();
  AddKinematicBody(zone);
  return zone;
}

// Builds one kitchen station: the zone where the maid stands, the plates on the counter and the
// card above them. The one flag sets both isSteak and isCake, so they cannot agree by mistake.
Maid_Meal& AddStation(Object& root, const char* name, Vec3 at, bool steak, const Template& plate) {
  Object& zone = AddZone(root, name, at, {0.75f, 1.2f, 0.7f});  // Clear of the aisle.
  auto& meal = zone.Add<Maid_Meal>();
  meal.isSteak = steak;
  meal.isCake = !steak;
  meal.indicator = AddFloorRing(zone, 0.8f);
  meal.spawnPos = root.AddChild(std::string(name) + " plates", {at.x, kCounterTop, R::kCounterZ - 0.1f});
  // What the station shows it serves, on a card at the counter's front.
  Object& card = AddWorldCanvas(*meal.spawnPos, "meal card", {200, 200}, 0.32f);
  card.SetLocalPosition({0, 0.45f, 0.2f});
  card.Add<FaceCamera>().upright = false;
  AddImage(card, "meal", style::Chip(steak ? hue::kRed : hue::kPink));
  AddImage(card, "meal icon", Emoji{steak ? "🥩" : "🍰"}, {.size = {150, 150}});
  for (Ref<Object>* slot : {&meal.plate1, &meal.plate2}) {
    Object& made = Instantiate(plate, &root);
    // The slot's address picks the side: plate1 goes to -0.17 and plate2 to +0.17. Their middles
    // are then 0.34 apart, just enough for plates 0.31 wide.
    made.SetPosition(meal.spawnPos->Position() + Vec3(slot == &meal.plate1 ? -0.17f : 0.17f, 0, 0));
    *slot = made;
  }
  return meal;
}

// Gives the chef his controller, both stations and the plate templates. The steak for his left
// hand and the cake for his right are made here and hidden, so carrying one only takes showing it.
Maid_ChefController& AddChef(const Actor& chef, Maid_Meal& steak, Maid_Meal& cake, const Template& steakPlate,
                             const Template& cakePlate) {
  Object& body = *chef.root;
  auto& cook = body.Add<Maid_ChefController>();
  cook.anim = chef.animator;
  cook.fullHandanim = Recast({{"Idle", "Carry"}});
  cook.maid_Meal1 = steak;
  cook.maid_Meal2 = cake;
  cook.steak = steakPlate;
  cook.cake = cakePlate;
  cook.hand1 = AddModel(chef.Socket(Side::Left), "chef steak", restaurant::SteakPlate, {0, 0.05f, 0});
  cook.hand2 = AddModel(chef.Socket(Side::Right), "chef cake", restaurant::CakePlate, {0, 0.05f, 0});
  cook.hand1->Hide();
  cook.hand2->Hide();
  // The drop point and the beat hang on the chef's parent. Under his own body they would move
  // along with him, and he could not walk up to them.
  Object& kitchen = body.Parent() ? *body.Parent() : body;
  cook.plateDropTarget = kitchen.AddChild("plate drop", {-1.4f, 0, R::kCounterZ + 0.55f});
  for (const float x : {-2.5f, -0.4f, -1.5f}) {
    cook.patrollingTargets.push_back(kitchen.AddChild("chef's beat", {x, 0, R::kCounterZ + 0.62f}));
  }
  cook.patrolReady = true;
  return cook;
}

struct Seat {
  Ref<Object> chair, sit, back, stand;
};

// Places a chair and its markers on one side of the table, -1 or 1. The seat marker turns the
// opposite way to the chair's model, and the chair back lies 0.68 + 0.32 = 1.0 from the table's
// middle. The standing spot, 0.72 out and 0.98 toward the camera, is beside the service zone,
// whose edge is at 0.475.
Seat AddSeat(Object& table, float side) {
  const Vec3 at{side * R::kChairOffset, 0, 0};
  Object& chair = AddModel(table, "chair", [] { return props::Chair(0xF4E4D4, 0xD9546E); }, at, {0, side * 90, 0});
  chair.SetParent(table.Parent());  // It slides in the room's frame.
  return {.chair = chair,
          .sit = table.AddChild("seat", at, {0, -side * 90, 0}),
          .back = table.AddChild("chair back", at + Vec3(side * 0.32f, 0, 0)),
          .stand = table.AddChild("stand", {side * 0.72f, 0, -0.98f})};
}

/// The order over a table: the meal's icon on a chip, and the wait bar under it.
void AddOrder(Maid_TableController& seats, Object& table) {
  Object& canvas = AddWorldCanvas(table, "order", {360, 330}, 0.95f);
  canvas.SetLocalPosition({0, 2.1f, 0});
  canvas.Add<FaceCamera>().upright = false;  // Square to a camera that looks down on the room.
  for (const bool steak : {false, true}) {
    Object& icon = AddElement(canvas, steak ? "steak order" : "cake order", {.at = {0, 50}, .size = {230, 230}});
    AddImage(icon, "bubble", style::Chip(steak ? hue::kRed : hue::kPink));
    AddImage(icon, "meal", Emoji{steak ? "🥩" : "🍰"}, {.size = {170, 170}});
    icon.Hide();
    (steak ? seats.steakSprite : seats.cakeSprite) = icon;
  }
  // The wait bar: the rules show and hide its red, and its track goes with it.
  const Place place{.at = {0, -125}, .size = {300, 46}};
  Object& track = AddImage(canvas, "patience track", style::Card(style::kRound), place).GetObject();
  Image& fill = AddImage(canvas, "patience", style::Gradient(hue::kRed.top, hue::kRed.bottom, style::kRound),
                         {.at = place.at, .size = place.size - Vec2(14)});
  fill.fillAmount = 0;
  seats.mealCooldown = fill;
  fill.GetObject().Hide();
  ShowWith(fill.GetObject(), track);
}

// Adds the couple's controller to the table's own object, links the two both ways, then builds
// both guests out in the street.
Maid_CoupleController& AddCouple(Object& room, NavSurface& floor, const TableGuests& guests,
                                 Maid_TableController& seats, const ShiftLook& look, Object& street) {
  auto& couple = seats.GetObject().Add<Maid_CoupleController>();
  couple.table = seats.GetObject();
  couple.outTarget = street;
  couple.spawnTime = guests.spawnTime;
  couple.canMove = guests.comeAtOnce;
  couple.maxWaitTime = look.patience;
  couple.eatTime = look.eating;
  seats.coupleController = couple;
  int index = 0;
  // The man must come first: index 0 fills the male fields and starts at -0.25 from the street
  // point, while the other fills the female ones and starts at +0.25.
  for (const Person& person : {guests.man, guests.woman}) {
    const Figure figure = BuildFigure(room, person, street.Position() + Vec3(index == 0 ? -0.25f : 0.25f, 0, 0), 180);
    Object& body = *figure.root;
    body.tag = std::string(kNpcTag);
    figure.root->Get<Poser>().seatHeight = props::kSeatHeight;
    // A trigger, so the guests do not block the maid in the narrow room. Its middle at 0.8 is half
    // of 1.6, which puts its foot on the floor.
    AddCapsuleCollider(body, 0.25f, 1.6f, {0, 0.8f, 0}).AsTrigger();
    AddKinematicBody(body);
    auto& agent = body.Add<NavAgent>();
    agent.surface = floor;
    agent.speed = 1.5f;
    Object& sad = AddHiddenEffect(body, effect::Smoke(), {0, 1.9f, 0}, 0.5f);
    Object& glad = AddHiddenEffect(body, effect::HeartBurst(), {0, 1.9f, 0}, 0.6f);
    if (index == 0) {
      couple.male = body;
      couple.maleAgent = agent;
      couple.maleAnim = figure.animator;
      couple.maleUnhappy = sad;
      couple.maleHappy = glad;
    } else {
      couple.female = body;
      couple.femaleAgent = agent;
      couple.femaleAnim = figure.animator;
      couple.femaleUnhappy = sad;
      couple.femaleHappy = glad;
    }
    ++index;
  }
  return couple;
}

// Fits out one table: seats, plate places, order, service zone and tip. The man sits at side -1
// and the woman at 1, and the fields ending in 1 and 2 follow that, so his chair, seat and plate
// place share a number.
Maid_TableController& AddTable(Object& table, const Ref<Object>& maid) {
  auto& seats = table.Add<Maid_TableController>();
  const Seat his = AddSeat(table, -1), hers = AddSeat(table, 1);
  seats.chair1 = his.chair;
  seats.chair2 = hers.chair;
  seats.sitTarget1 = his.sit;
  seats.sitTarget2 = hers.sit;
  seats.chairBackTarget1 = his.back;
  seats.chairBackTarget2 = hers.back;
  seats.standTarget1 = his.stand;
  seats.standTarget2 = hers.stand;
  seats.platePlace1 = table.AddChild("his place", {-0.26f, props::kTableHeight, 0});
  seats.platePlace2 = table.AddChild("her place", {0.26f, props::kTableHeight, 0});
  AddOrder(seats, table);

  // Spans z from -1.39 to -0.77 before the table, whose collider ends at -0.5, so the maid, with
  // her radius of 0.25, can stand well inside it.
  Object& zone = AddZone(table, "service zone", {0, 0, -1.08f}, {0.95f, 1.2f, 0.62f});
  auto& service = zone.Add<Maid_Table>();
  service.indicator = AddFloorRing(zone, 0.95f);
  (void)maid;

  Object& tip = table.AddChild("tip", {0, props::kTableHeight, -0.3f});
  AddModel(tip, "tip coins", props::CoinStacks, {}, {}).SetLocalScale(0.25f);
  // The box is shifted toward the camera. Measured from the table's middle it covers z from -1.35
  // to -0.35, so the maid touches it from where she serves, without having to reach the tabletop.
  AddBoxCollider(tip, {0.7f, 1.6f, 1.0f}, {0, -0.1f, -0.55f}).AsTrigger();
  AddKinematicBody(tip);
  tip.Add<Maid_Money>().moneyVFX = EffectTemplate(effect::SparkleBurst(), 0.6f);
  // Starts hidden. ShiftCues reads a change from shown to hidden as the tip being taken.
  tip.Hide();
  seats.money = tip;
  return seats;
}

/// A row of five faces at the top, beside the countdown and clear of the kitchen: each unhappy couple turns one cross.
std::vector<Ref<Object>> AddFaces(Object& screen) {
  Object& row =
      AddElement(screen, "unhappy couples", {.anchor = anchor::kTopLeft, .at = {290, -275}, .size = {500, 100}});
  AddImage(row, "tray", style::Chip(hue::kPurple));
  std::vector<Ref<Object>> crosses;
  // One face for each failure up to the limit, so the crosses can be indexed by the count of
  // failures. The places suit five: -180 to 180 in steps of 90, centred on the tray.
  for (int i = 0; i < Maid_PlayerManager::kUnhappyToFail; ++i) {
    Object& face = AddElement(row, "face", {.at = {-180 + 90.f * float(i), 0}, .size = {76, 76}});
    AddImage(face, "happy face", Emoji{"🙂"});
    Object& cross = AddImage(face, "cross face", Emoji{"😡"}).GetObject();
    cross.Hide();
    crosses.push_back(cross);
  }
  return crosses;
}

}  // namespace

Maid_PlayerManager& AddRestaurantShift(const Day& day, const Restaurant& restaurant, const ShiftLook& look) {
  Object& level = day.level;
  // The shift's people and workings start with the level; the room behind the start screen waits empty.
  Object& room = level.AddChild("shift");
  Object& screen = AddScreen(level, "shift screen");
  const Template steakPlate = PlateOf("steak plate", restaurant::SteakPlate);
  const Template cakePlate = PlateOf("cake plate", restaurant::CakePlate);

  // The maid: the heroine in an apron, a plate to each hand.
  Person waitress = DressedHeroine();
  waitress.name = "maid";
  waitress.outfit = {Garment::Maid};
  waitress.accessories = {{Item::MaidBand}};
  const Figure maid = BuildFigure(room, waitress, {0, 0, -0.6f}, 180);
  Object& body = *maid.root;
  body.tag = std::string(kPlayerTag);
  auto& walker = AddCharacterController(body, 0.25f, 1.6f);
  auto& manager = body.Add<Maid_PlayerManager>();
  manager.anim = maid.animator;
  manager.remainingGameTime = look.seconds;
  // The countdown, and the row of faces beside it, show once the lesson is over.
  const Place clockPlace{.anchor = anchor::kTopRight, .at = {-180, -275}, .size = {290, 90}};
  Object& clockCard = AddImage(screen, "countdown card", style::Chip(hue::kPurple), clockPlace).GetObject();
  AddImage(clockCard, "alarm clock", Emoji{"⏰"}, {.anchor = anchor::kLeft, .at = {20, 0}, .size = {96, 96}});
  Text& clock =
      AddLabel(screen, Maid_PlayerManager::Countdown(look.seconds),
               {.anchor = clockPlace.anchor, .at = clockPlace.at + Vec2(30, 0), .size = {200, 80}}, 60, kWhite);
  clock.GetObject().name = "countdown";
  manager.timeIndicator = clock;
  // The manager is given only the clock's text; the card follows when that is shown, and so does
  // the row of faces further down.
  ShowWith(clock.GetObject(), clockCard);
  auto& movement = body.Add<Maid_PlayerMovement>();
  movement.anim = maid.animator;
  movement.characterController = walker;
  movement.moveSpeed = 3;
  body.Add<Maid_PlayerTrigger>();
  Joystick& stick = AddJoystick(screen);
  movement.joystick = stick;

  auto& references = level.Add<Maid_References>();
  references.fullHandAnimator = Recast({{"Idle", "Carry"}});
  references.plateTarget1 = maid.Socket(Side::Left).AddChild("left hold", {0, 0.06f, 0});
  references.plateTarget2 = maid.Socket(Side::Right).AddChild("right hold", {0, 0.06f, 0});

  // The lesson, from the chef over his counter.
  const Actor chef(BuildFigure(room, cast::Chef(), kChefStart, 180), level);
  Object& lesson = level.AddChild("lesson");
  lesson.Hide();
  auto& tutorial = level.Add<Maid_TutorialController>();
  tutorial.tut = lesson;
  const Actor teacher(Figure(chef), lesson);
  const Line first = teacher.Say(look.welcome, Maid_TutorialController::kFirstLineSeconds);
  const Line second = teacher.Say(look.howTo, Maid_TutorialController::kSecondLineSeconds);
  // Shown inside the hidden lesson, so the first line is there as soon as the lesson appears. The
  // second bubble is left to the tutorial.
  first.bubble->Show();
  tutorial.firstTXT = first.bubble;
  tutorial.secondTXT = second.bubble;
  tutorial.talk1 = first.clip;
  tutorial.talk2 = second.clip;
  tutorial.source = chef.source;
  tutorial.joystickController = stick.GetObject();
  stick.GetObject().Hide();
  tutorial.loopTut = AddSteerHint(screen, {0, -420}, look.steerCaption);
  tutorial.loopTut->Hide();

  // The kitchen.
  Maid_Meal& steak = AddStation(room, "steak station", kSteakStation, true, steakPlate);
  Maid_Meal& cake = AddStation(room, "cake station", kCakeStation, false, cakePlate);
  AddChef(chef, steak, cake, steakPlate, cakePlate);

  // The tables and their couples, and the street they come from.
  Object& street = room.AddChild("street", R::kStreet);
  std::vector<Ref<Maid_CoupleController>> couples;
  std::vector<Ref<Maid_TableController>> tables;
  // Stops at the shorter list: with two couples and four tables, only tables 1 and 2 get
  // controllers, and the others stay furniture.
  for (std::size_t i = 0; i < restaurant.tables.size() && i < look.guests.size(); ++i) {
    // A node of the shift's own at the model's place. A world position is used here as a local
    // one, which agrees as long as the shift's node stays at the world's origin.
    Object& table = room.AddChild(restaurant.tables[i]->name, restaurant.tables[i]->Position());
    Maid_TableController& seats = AddTable(table, body);
    tables.push_back(seats);
    couples.push_back(AddCouple(room, *restaurant.floor, look.guests[i], seats, look, street));
  }
  // Lies on the room's side of the door, z from 4.2 to 5.0, and is 1.4 wide against the opening's
  // 1.14, so nobody slips past its ends.
  Object& door = AddZone(room, "door sensor", restaurant.doorway->Position() + Vec3(0, 0, -0.4f), {1.4f, 2, 0.8f});
  auto& doorman = door.Add<Maid_DoorController>();
  doorman.door1 = restaurant.leaves[0];
  doorman.door2 = restaurant.leaves[1];

  auto& cues = AddShiftCues(body, manager, walker);
  cues.crosses = AddFaces(screen);
  // Found by the name that AddFaces gives the row, so renaming one means renaming the other.
  ShowWith(clock.GetObject(), *screen.FindChild("unhappy couples"));
  // The lists must be filled before the cues start, since OnStart sizes its memory from them.
  // Entries with the same index in couples and tables belong together.
  cues.couples = couples;
  cues.tables = tables;
  cues.meals = {steak, cake};
  return manager;
}

}  // namespace vow
