/*
 * Builds a Person into a tree of objects: a root, the body with its joints, a face on the head, a
 * socket in each fist, then hair, clothes and props. The Add functions read the figure's person,
 * body and head, so those must be set before they are called. Hair, hats and face items hang
 * rigidly from the head, while outfits and body items take the body's skeleton and bend with it.
 * Colours live in materials and not in the meshes, so one shape serves many colourings.
 */
#include "content/kit/figure/Figure.h"

#include <fmt/format.h>

#include "content/kit/figure/Catalogue.h"
#include "content/kit/figure/shapes/FigureShapes.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"

namespace vow {
namespace {

Object& AddPart(Object& parent, std::string_view name, Mesh mesh, std::initializer_list<Color> colors,
                Ref<Skeleton> skeleton = {}) {
  Object& part = parent.AddChild(std::string(name));
  auto& renderer = part.Add<MeshRenderer>(std::move(mesh));
  // Cleared first so that the colours land in slots 0, 1, 2 and so on, in the order given.
  renderer.materials.clear();
  for (Color color : colors) renderer.materials.push_back({.color = color});
  renderer.skeleton = skeleton;
  return part;
}

void Hold(Figure& figure, Held held) {
  // Indexed by Held, so the order must match. The empty name is for Nothing, which BuildFigure
  // doesn't pass on.
  constexpr std::string_view kNames[] = {"", "Bouquet", "Book", "Cane"};
  const Mesh mesh = Model(fmt::format("held {}", kNames[int(held)]), [held] { return HeldShape(held); });
  figure.held = AddPart(AddUprightGrip(figure, Side::Right), kNames[int(held)], mesh, {kWhite});
  figure.body->gripped[int(Side::Right)] = figure.held;
}

}  // namespace

Figure BuildFigure(Object& parent, const Person& person, Vec3 position, float yaw, Animator* drivenBy) {
  Figure figure{
      .person = person, .voice = VoiceOf(person), .root = parent.AddChild(person.name, position, {0, yaw, 0})};
  auto& body = figure.root->AddChild("Body").Add<Body>();
  figure.body = body;
  body.rig = RigFor(person.build, person.age, person.height);
  // The joints are asked for only once the rig is set and Grow has run.
  body.Grow();
  // A child's position counts from its joint, hence the subtraction: an adult man's head centre is
  // at 1.28 and the joint at 1.04, so the face sits 0.24 above it. Scaling by the radius lets hair
  // and hats be modelled for a head of radius 1.
  figure.head = body.At(Joint::Head).AddChild("Face", body.rig.headCentre - body.rig.Rest(Joint::Head));
  figure.head->SetLocalScale(body.rig.headRadius);
  figure.face = figure.head->Add<Face>(person);
  for (Side side : {Side::Left, Side::Right}) {
    // The sign mirrors the offset between the hands, and the hand's size scales it.
    const Vec3 inFist = Vec3(SignOf(side) * -0.022f, -0.052f, 0) * hand::SizeFor(body.rig);
    figure.sockets[int(side)] = body.At(OnSide(Joint::HandL, side)).AddChild("Socket", inFist, {90, 0, 0});
  }
  figure.shadow = AddBlobShadow(*figure.root, 0.48f * body.rig.scale);

  figure.hair = AddHair(figure, person.hair);
  figure.outfit = AddOutfit(figure, person.outfit);
  for (const Accessory& accessory : person.accessories)
    figure.accessories.emplace_back(AddAccessory(figure, accessory));
  if (person.held != Held::Nothing) Hold(figure, person.held);
  figure.animator = drivenBy ? PoseWith(figure, *drivenBy) : AnimateFigure(figure);
  return figure;
}

Object& AddHair(const Figure& figure, const Hair& hair) {
  // Looks at the description alone, so a hat added later with AddAccessory doesn't press the hair
  // down.
  const auto& worn = figure.person.accessories;
  const bool underHat =
      std::any_of(worn.begin(), worn.end(), [](const Accessory& it) { return EntryOf(it.item).coversHair; });
  // The name spells out every input of the shape; a new input must join it, or two different
  // shapes would share a name. Bald gives an empty mesh but still an object, so `hair` is set for
  // every figure.
  const Mesh mesh = hair.style == HairStyle::Bald
                        ? Mesh()
                        : Model(fmt::format("hair {} {}", int(hair.style), underHat),
                                [style = hair.style, underHat] { return HairShape(style, underHat); });
  return AddPart(*figure.head, NameOf(hair.style), mesh, {hair.color, kWhite});
}

Object& AddOutfit(const Figure& figure, const Outfit& outfit) {
  const GarmentEntry& usual = EntryOf(outfit.garment);
  const Build build = figure.person.build;
  // The rig is made from the build alone, so age and height enter neither the mesh nor its name.
  const Mesh mesh = Model(fmt::format("outfit {} {}", int(outfit.garment), int(build)),
                          [garment = outfit.garment, build] { return GarmentShape(garment, RigFor(build)); });
  const Color fabric = outfit.fabric.value_or(usual.fabric);
  Object& frame = figure.body->GetObject();
  // Slots 0 to 5 are white, fabric, trim, accent, legs and skin. Legs take the outfit's colour,
  // else the garment's usual one, else the fabric actually chosen, so a new fabric can recolour
  // them too.
  return AddPart(frame, usual.name, mesh,
                 {kWhite, fabric, outfit.trim.value_or(usual.trim), outfit.accent.value_or(usual.accent),
                  outfit.legs.value_or(usual.legs.value_or(fabric)), figure.person.skin},
                 frame.Get<Skeleton>());
}

Object& AddAccessory(const Figure& figure, const Accessory& accessory) {
  const Item item = accessory.item;
  const ItemEntry& usual = EntryOf(item);
  const std::initializer_list<Color> colors{kWhite, accessory.color.value_or(usual.color),
                                            accessory.trim.value_or(usual.trim)};
  // Relies on the order of Item: hats come before RoundGlasses, face items before Cape, and body
  // items from there on. A new item must go in its own group. Head items fit a head of radius 1,
  // so their names need no build.
  if (item < Item::Cape) {
    const Mesh mesh = Model(fmt::format("worn {}", int(item)),
                            [item] { return item < Item::RoundGlasses ? HatShape(item) : FaceItemShape(item); });
    return AddPart(*figure.head, usual.name, mesh, colors);
  }
  const Build build = figure.person.build;
  const Mesh mesh = Model(fmt::format("worn {} {}", int(item), int(build)),
                          [item, build] { return BodyItemShape(item, RigFor(build)); });
  Object& frame = figure.body->GetObject();
  return AddPart(frame, usual.name, mesh, colors, frame.Get<Skeleton>());
}

Object& AddUprightGrip(const Figure& figure, Side side) {
  Object& grip = figure.Socket(side).AddChild("Grip");
  grip.SetRotation(figure.body->GetObject().Rotation());
  // Each call adds and registers another grip, even for the same hand.
  figure.body->upright.emplace_back(grip);
  return grip;
}

// A voice in the description is returned untouched. Otherwise build and age choose one, and the
// name shifts its pitch and pace, so the same person sounds the same each time.
Voice VoiceOf(const Person& person) {
  if (person.voice) return *person.voice;
  const bool feminine = RigFor(person.build).feminine;
  Voice chosen = feminine ? voice::kWoman : voice::kMan;
  if (person.age == Age::Old) chosen = feminine ? voice::kOldWoman : voice::kOldMan;
  if (person.age >= Age::Child) chosen = voice::kChild;
  if (person.build == Build::Strong || person.build == Build::Stout) chosen.pitch *= 0.85f;
  unsigned letters = 0;
  // Unsigned arithmetic wraps harmlessly on long names, and the cast gives non-ASCII bytes the
  // same value whether or not char is signed. "Al" gives 65 * 31 + 108 = 2123, which leaves 4 and
  // 2: pitch times 0.96, pace times 0.97. Pitch varies from 0.88 to 1.12, pace from 0.9 to 1.11,
  // and an empty name gets the lowest of both.
  for (char letter : person.name) letters = letters * 31 + static_cast<unsigned char>(letter);
  chosen.pitch *= 0.88f + 0.02f * float(letters % 13);
  chosen.pace *= 0.9f + 0.035f * float(letters % 7);
  return chosen;
}

}  // namespace vow
