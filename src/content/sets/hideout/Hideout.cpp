/*
 * Assembles the room from its shapes, lights it, gives it plain box colliders and hangs a door
 * that creaks when it starts to turn.
 */
#include "content/sets/hideout/Hideout.h"

#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/sets/hideout/HideoutShapes.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"

namespace vow {
namespace {

/// Sounds each time that its object begins to turn.
class Creak : public Component {
 public:
  Ref<AudioSource> source;

 private:
  // Without this the door's opening pose would differ from the identity and count as a turn in the
  // first frame.
  void OnStart() override { last_ = GetObject().LocalRotation(); }
  void OnUpdate() override {
    const Quat now = GetObject().LocalRotation();
    const bool turning = std::exchange(last_, now) != now;
    // The exchange has to come first, so that it also records the frames at rest. With the
    // operands swapped, a second turn would be silent.
    if (!std::exchange(turning_, turning) && turning) source->Play();
  }

  Quat last_{1, 0, 0, 0};
  bool turning_ = false;
};

}  // namespace

Hideout BuildHideout(Object& parent) {
  Object& root = parent.AddChild("hideout");
  root.Add<Lighting>(Light{.sun = {0.3f, 0.25f, 0.12f}, .haze = {0.45f, 0.3f, 0.6f, 0.15f}});
  AddScenery(root, "hideout shell", hideout::Shell);
  Object& ceiling = root.AddChild("ceiling");
  AddScenery(ceiling, "hideout ceiling", hideout::Ceiling);
  AddScenery(root, "hideout yard", hideout::Yard);
  AddModel(root, "hideout furnishings", hideout::Furnishings);
  // The top of the box is at 0.01, just above the floor.
  AddBoxCollider(root.AddChild("floor"), {12, 1, 12}, {0, -0.49f, -3});
  AddBoxCollider(root.AddChild("back wall"), {12, 4, 1}, {0, 2, 0.43f});

  // The escape turns the door as something that lies on its back.
  Object& door = root.AddChild("door", {-hideout::kDoorway.x / 2, 0, 0}, {-90, -125, 0});
  // Cancels the door's own -90, so that the leaf stands upright.
  AddModel(door, "hideout door", hideout::DoorLeaf, {}, {90, 0, 0});
  door.Add<Creak>().source = door.Add<AudioSource>(sfx::Door());
  return {root, door, ceiling};
}

}  // namespace vow
