/*
 * Sets up the dressmaker's room and the choice among the fabrics laid on its table. AddWorkshop
 * returns the scaled room under which everything else is placed, so it is called first.
 * AddFabricChoice fills several lists in MakeDress in one loop, and a fabric's number is its index
 * in each of them. Showing a gown sets off the bolt's sparkles and the client's gesture, so
 * whoever shows it need not start those.
 */
#include "content/sets/workshop/Workshop.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Fabrics.h"
#include "content/props/Sewing.h"
#include "content/sets/Room.h"
#include "content/sets/workshop/WorkshopShapes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "game/minigames/craft/dress/MakeDress.h"

namespace vow {
namespace {

/// The machine's shaking is measured in world units. In a room this much larger than life it rattles on the spot,
/// where a life-size one would wander off the cloth.
constexpr float kRoomScale = 6;

// Slot 0 keeps a default material for the trimmings, and slot 1, which the bolt and gown shapes
// give their cloth, gets the fabric.
Object& InFabric(Object& model, int fabric) {
  model.Get<MeshRenderer>().materials = {{}, Fabric(fabric)};
  return model;
}

}  // namespace

Object& AddWorkshop(Object& parent) {
  Object& room = parent.AddChild("workshop");
  // Children inherit this scale, but the light's distances do not, so they are multiplied by hand:
  // haze runs from 33 to 84.
  room.SetLocalScale(kRoomScale);
  room.Add<Lighting>(
      Light{.hazeStart = 5.5f * kRoomScale, .hazeEnd = 14 * kRoomScale, .shadowDistance = 8 * kRoomScale});
  const RoomLook look{.size = {7, 5, 9}, .paper = {0xB5F0DC, 0x58C4C0}};
  // The room is 9 deep, so its centre goes 4.5 in front of kBackWall to bring its back to that
  // plane.
  AddRoom(room, "workshop room", look).SetLocalPosition({0, 0, workshop::kBackWall - look.size.z / 2});
  AddModel(room, "workshop fittings", workshop::Fittings);
  AddModel(room, "workshop table", workshop::WorkTable);
  AddVirtualCamera(room, "room camera", {0, 1.85f, -4.9f}, {0, 1.15f, 0}, 48);
  return room;
}

void AddFabricChoice(Object& room, Object& level, MakeDress& dress) {
  constexpr const char* kNames[] = {"hearts", "daisies", "stars"};
  Object& form = AddModel(room, "dress form", props::DressForm, {0.52f, 0, -0.75f});
  for (int fabric = 0; fabric < MakeDress::kFabricCount; ++fabric) {
    // Each keeps to its own lane, so that none slides under a finger that rests on another.
    const Vec3 place = workshop::kTableTop + Vec3(0.41f * float(fabric - 1), 0, 0.05f);
    Object& bolt = InFabric(AddModel(room, "workshop bolt", workshop::FabricBolt, place), fabric);
    bolt.name = kNames[fabric];
    // Lanes are 0.41 apart and the boxes 0.36 wide, which leaves 0.05 between neighbours.
    AddBoxCollider(bolt, {0.36f, 0.1f, 0.5f}, {0, 0.05f, 0});
    dress.selectableFabric.emplace_back(bolt);
    // The chosen bolt rises 0.12, comes 0.1 nearer the viewer and draws in a tenth towards the
    // middle; the others slip back 0.25. When put away, the first leaves to the left and the rest
    // to the right.
    dress.selectableFabricPose.emplace_back(room.AddChild("chosen", place * Vec3(0.9f, 1, 1) + Vec3(0, 0.12f, -0.1f)));
    dress.notSelectedFabricPose.emplace_back(room.AddChild("passed over", place + Vec3(0, 0, 0.25f)));
    dress.closePoseFabrics.emplace_back(room.AddChild("put away", place + Vec3(fabric == 0 ? -1.4f : 1.4f, 0.2f, 0)));

    Object& gown = InFabric(AddModel(form, "workshop gown", workshop::DisplayGown), fabric);
    gown.Hide();
    AddEffect(gown, effect::SparkleBurst(), {0, 0.9f, -0.3f});
    ShowWith(gown, AddEffect(bolt, effect::Sparkles(), {0, 0.15f, 0}, 0.35f).GetObject());
    // The gesture goes to womanAnim, which must be set before this function runs.
    WhenShown(gown, InOrder({Sounding(sfx::Sparkle()), Gesturing(dress.womanAnim, fabric == 1 ? "Clap" : "Love")}));
    dress.fabrics.emplace_back(gown);
  }

  dress.minigameCam = AddHiddenCamera(room, "fabric camera", {0, 2.3f, -4.7f}, {0, 1, -1.7f}, 50);
  Object& screen = AddScreen(level, "fabric choice");
  // Points at the middle bolt, so the loop above must have filled the list.
  dress.selectTutorial = AddHint(screen, {.target = dress.selectableFabric[1]});
  dress.selectButton = AddButton(screen, {.label = "Sew it!", .icon = Emoji{"🧵"}, .throbs = true}, AtBottom(0, 180),
                                 InOrder({Call(dress, &MakeDress::SelectPartFinish), Sounding(sfx::Whoosh())}))
                           .GetObject();
  HideAll({dress.selectTutorial, dress.selectButton});
}

}  // namespace vow
