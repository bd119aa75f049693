/*
 * Builds pets and a parrot and checks how they move, how many triangles they use and which names
 * their animator knows. The walking test pushes the pet's root along by hand while the clip plays,
 * so a paw stays put in the world only if the gait matches that speed and scale.
 */
#include "content/cast/Pets.h"
#include "content/kit/animals/Parrot.h"
#include "content/kit/animals/Pet.h"
#include "content/kit/animals/PetShape.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

using AnimalsTest = EngineTest;

TEST_F(AnimalsTest, PawsOnTheGroundDoNotSlideAndRestWhenThePetStops) {
  struct Case {
    const char* clip;
    float speed;
    float scale;
  };
  for (const Case& test : {Case{"Walk", 0.5f, 1}, Case{"Walk", 2, 1.4f}, Case{"Run", 4, 1}}) {
    SCOPED_TRACE(test.speed);
    Pet& pet = BuildPet(Add(), cast::kBiscuit, {}, 90);
    Object& root = pet.GetObject();
    root.SetLocalScale(test.scale);
    pet.animator->SetBool(test.clip, true);
    // The same paw that `Paw(2)` names in the rest check below.
    const Object& paw = pet.Joint(pet_joint::kFirstPaw + 2);
    const auto isDown = [&] { return paw.LocalPosition().y < PetFrame::kAnkle + 1e-5f; };
    int planted = 0;
    for (int frame = 0; frame < 180; ++frame) {
      const Vec3 before = paw.Position();
      const bool wasDown = isDown();
      root.SetPosition(root.Position() + kRight * test.speed * kFrameSeconds);
      Frames(1);
      // The first 60 frames are left for the gait to settle. After that, only frames with the paw
      // down both before and after count, since a paw being lifted or set down does move.
      if (frame < 60 || !wasDown || !isDown()) continue;
      ++planted;
      EXPECT_THAT(paw.Position(), IsNear(before));
    }
    // Without this, a paw that never came down would pass.
    EXPECT_GT(planted, 10);
    RunFor(1);
    EXPECT_THAT(paw.LocalPosition(), IsNear(PetFrame::Of(cast::kBiscuit).Paw(2)));
  }
}

TEST_F(AnimalsTest, EveryPetKeepsToItsTriangleBudget) {
  for (const Breed& breed : cast::AllPets()) EXPECT_LE(PetShape(breed).TriangleCount(), 6000) << breed.name;
}

TEST_F(AnimalsTest, AnimalsKnowWhatTheGameAsksOfThem) {
  const Pet& cat = BuildPet(Add(), cast::kCoco);
  for (const char* name : {"Walk", "Run", "Sit", "Choose", "Left", "Right"})
    EXPECT_TRUE(cat.animator->Knows(name)) << name;
  const Object& wing = *BuildParrot(Add()).FindChild("Right wing");
  float highest = -1;
  for (int frame = 0; frame < 420; ++frame) {
    Frames(1);
    // This turns positive only once the wing has tipped past a right angle, which it must do in
    // some frame.
    highest = std::max(highest, -wing.Up().y);
  }
  EXPECT_GT(highest, 0);
}

}  // namespace
}  // namespace vow
