/*
 * Models the whole standing pet as one Shape and binds it to the joints of PetFrame. PetShape
 * builds the head first, then adds ears, trunk, tail and legs, each part bound before it joins the
 * rest. Furry parts go through WearCoat, which takes the texture coordinates from where the
 * vertices stand, so these parts must be in their final place by then. Nose, ears, ribbons and
 * puffs are painted in plain colours instead.
 */
#include "content/kit/animals/PetShape.h"

#include "content/kit/animals/AnimalEyes.h"
#include "content/kit/animals/PetFrame.h"
#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Palette.h"

namespace vow {
namespace {

using namespace pet_joint;

constexpr Color kInnerEar = 0xFFA8B4;
using palette::kGold;

// Changes the shape in place and returns it, and needs a named one because it takes a reference.
// Call it after Move and before adding parts that should keep their own colour, since it paints
// every vertex of the shape and puts the markings over it.
Shape& WearCoat(Shape& shape, const Breed& breed) {
  return shape.Paint(breed.coat, 0.08f).Slot(kPetCoatSlot).Each([](Vertex& vertex) {
    vertex.uv = {vertex.position.z, vertex.position.y};
    vertex.overlay = 1;
  });
}

/// A ball of curls.
Shape Puff(Vec3 centre, float radius, Color color) {
  Shape puff = Ball({}, radius, radius > 0.08f ? 16 : 13);
  // The mean of three cosines lies between -1 and 1, so the radius varies by at most a tenth
  // either way. Hollows darken to no less than 0.7, while ridges are clamped to 1. This scales
  // about the origin, so the ball is moved to its centre only afterwards.
  puff.Each([&](Vertex& vertex) {
    const Vec3 ripple = glm::cos(vertex.normal * 5.5f);
    const float curl = (ripple.x + ripple.y + ripple.z) / 3;
    vertex.position *= 1 + 0.1f * curl;
    vertex.occlusion = Clamp01(1 + 0.3f * curl);
  });
  // The ripples have changed the surface, so the ball's own normals no longer fit it.
  return puff.SmoothNormals().Paint(color).Move(centre);
}

/// Facing +z.
Shape Bow(Color color) {
  Shape bow = Lathe({{0, 0}, {0.022f, 0.02f}, {0.038f, 0.058f}, {0, 0.075f}}, 8, 2)
                  .Scale({1, 1, 0.5f})
                  .Turn({0, 0, -90})
                  .Mirror();
  return bow.Add(Ball({0, 0, 0.004f}, 0.019f, 8)).Paint(color, 0.5f);
}

Shape Skull(const Breed& breed, const PetFrame& frame) {
  Clay clay;
  clay.Egg({}, {0.19f, 0.168f, 0.165f}).Egg({0, -0.055f, 0.015f}, {0.2f, 0.112f, 0.145f}, 0.03f);
  if (breed.species == PetSpecies::Dog) {
    clay.Egg({0, -0.076f, 0.145f}, {0.082f, 0.066f, 0.085f}, 0.035f);
  } else {
    clay.Egg({0, -0.07f, 0.135f}, {0.065f, 0.05f, 0.045f}, 0.03f);
  }
  if (breed.ears == EarStyle::Pointed) {
    clay.Limb({0.16f, -0.045f, 0}, {0.228f, -0.05f, -0.01f}, 0.045f, 0.01f, 0.02f).Mirror();
    clay.Limb({0.14f, -0.085f, 0}, {0.205f, -0.105f, -0.01f}, 0.04f, 0.01f, 0.015f).Mirror();
  }
  Shape back = clay.ToShape(0.011f, 0.12f).Move(frame.Head());
  // The cut between the two materials, 0.065 behind the head's middle. The two tests below are
  // opposites, so what one half drops the other keeps.
  const float seam = frame.Head().z - 0.065f;
  Shape face = back;
  // The face gets the coat's colour but not WearCoat, because ProjectFace is to lay out its
  // texture coordinates.
  face.Remove([&](Vec3 point) { return point.z < seam; }).Paint(breed.coat, 0.08f);
  ProjectFace(face, frame.Head(), kPetFaceReach);
  back.Remove([&](Vec3 point) { return point.z >= seam; });
  return face.Add(WearCoat(back, breed));
}

/// What else is on the head, about its middle.
Shape Features(const Breed& breed) {
  Shape features;
  if (breed.species == PetSpecies::Dog) {
    Clay nose;
    nose.Egg({0, -0.036f, 0.218f}, {0.031f, 0.018f, 0.02f}).Ball({0, -0.048f, 0.222f}, 0.013f, 0.012f);
    features.Add(nose.ToShape(0.005f, 0.15f).Paint(0x35202B, 0.9f));
  } else {
    features.Add(Ball({0, -0.04f, 0.176f}, {0.019f, 0.013f, 0.012f}, 8).Paint(0xFF7F98, 0.6f));
    // Three whiskers on the right, fanning out by 0.032 up and down over a reach of 0.14. Mirror
    // gives the left ones.
    for (const float fan : {-1.f, 0.f, 1.f}) {
      const Vec3 root{0.125f, -0.066f + fan * 0.012f, 0.13f};
      features.Add(
          Cone(root, root + Vec3(0.14f, fan * 0.032f, 0), 0.0035f, 0.0015f, 4).Paint(kWhite).Glow(0.5f).Mirror());
    }
  }
  if (breed.ears == EarStyle::Puffed)
    features.Add(Puff({0, 0.185f, 0.015f}, 0.095f, breed.pale).Scale({1.3f, 0.92f, 1.2f}));
  if (breed.bow) features.Add(Bow(breed.ribbon), {0.095f, 0.14f, 0.1f}, {-25, 15, -25});
  return features;
}

/// The right one, about its joint.
Shape Ear(const Breed& breed) {
  const Color color = breed.darkEars ? breed.dark : breed.coat;
  if (breed.ears == EarStyle::Puffed) return Puff({0.1f, -0.085f, 0}, 0.072f, breed.pale).Scale({1, 1.5f, 1.15f});
  if (breed.ears == EarStyle::Floppy) {
    Clay flap;
    flap.Egg({0.03f, 0.005f, 0}, {0.055f, 0.028f, 0.05f}, 0, {0, 0, -25});
    flap.Egg({0.1f, -0.095f, 0.005f}, {0.036f, 0.115f, 0.075f}, 0.04f, {0, 20, 14});
    return flap.ToShape(0.012f, 0.12f).Paint(color, 0.1f);
  }
  const Shape cone = Lathe({{0.07f, -0.04f}, {0.073f, 0.02f}, {0.048f, 0.085f}, {0.017f, 0.128f}, {0, 0.135f}}, 12, 2);
  Shape ear = Shape(cone).Scale({1, 1, 0.55f}).Paint(color, 0.08f);
  // The pink inside is a smaller, flatter copy pushed forward. At the widest ring it comes to
  // 0.073 * 0.3 + 0.027 = 0.049, against 0.040 for the outer cone, so it shows in front only.
  ear.Add(Shape(cone).Scale({0.64f, 0.76f, 0.3f}).Turn({-6, 0, 0}).Paint(kInnerEar).Move({0, 0.003f, 0.027f}));
  return ear.Turn({6, 10, -22});
}

Shape NeckPiece(const Breed& breed) {
  Shape piece = Torus(0.102f, 0.019f, 18, 6).Paint(breed.ribbon, 0.4f);
  if (breed.neckwear == Neckwear::BowTie) {
    piece.Add(Bow(breed.ribbon), {0, -0.012f, 0.128f}, {-20, 0, 0});
  } else {
    const float depth = breed.species == PetSpecies::Cat ? 0.026f : 0.01f;  // A bell or a name tag.
    piece.Add(Ball({}, {0.027f, 0.027f, depth}, 10).Paint(kGold, 0.9f), {0, -0.03f, 0.128f}, {-25, 0, 0});
  }
  return piece.Turn({18, 0, 0});
}

Shape Trunk(const PetFrame& frame) {
  Clay clay;
  clay.Limb(frame.Rump(), frame.Chest(), PetFrame::kRumpRadius, 0.118f);
  clay.Ball(frame.Neck(), 0.085f, 0.03f);
  // Leg 3 is the right hind one, and Mirror gives the other haunch.
  clay.Egg(frame.Hip(3) + kUp * 0.005f, {0.06f, 0.085f, 0.08f}, 0.02f).Mirror();
  return clay.ToShape(0.018f, 0.12f);
}

Shape Leg(const Breed& breed, const PetFrame& frame, int leg) {
  const Vec3 paw = frame.Paw(leg);
  Clay clay;
  clay.Limb(frame.Hip(leg), paw + kUp * 0.01f, 0.052f, 0.04f);
  clay.Egg(paw + Vec3(0, -0.002f, 0.014f), {0.048f, 0.034f, 0.058f}, 0.015f);
  Shape shape = clay.ToShape(0.012f, 0.16f);
  WearCoat(shape, breed);
  if (breed.tail == TailStyle::Puffed) shape.Add(Torus(0.038f, 0.026f, 9, 5).Paint(breed.pale), paw + kUp * 0.045f);
  // The leg joint's point is 0.08 above the paw and the paw joint's 0.01 above it, so the ankle
  // bends between them. Leg 2, for example, uses joints 8 and 12. The puffed cuff is added before
  // this, so it bends along.
  return shape.Bind(kFirstLeg + leg, paw + kUp * 0.08f, kFirstPaw + leg, paw + kUp * 0.01f);
}

/// The tail's spine from its joint, with the radius in w.
std::vector<Vec4> TailCurve(TailStyle style) {
  // Each spine starts a little below and ahead of the joint. That is about 0.076 from the rump's
  // centre, well inside its radius of 0.115, so the root stays hidden in the body.
  switch (style) {
    case TailStyle::Curl:
      return {{0, -0.01f, 0.02f, 0.035f},
              {0, 0.04f, -0.055f, 0.046f},
              {0.005f, 0.125f, -0.045f, 0.05f},
              {0.025f, 0.14f, 0.025f, 0.042f},
              {0.05f, 0.09f, 0.035f, 0.022f}};
    case TailStyle::Plume:
      return {{0, -0.01f, 0.02f, 0.025f},
              {0, 0.06f, -0.07f, 0.045f},
              {0, 0.17f, -0.09f, 0.066f},
              {0, 0.26f, -0.09f, 0.045f},
              {0, 0.3f, -0.14f, 0.012f}};
    case TailStyle::Long:
      return {{0, -0.01f, 0.02f, 0.028f},
              {0, 0.05f, -0.075f, 0.028f},
              {0, 0.16f, -0.085f, 0.03f},
              {0, 0.26f, -0.07f, 0.032f},
              {0, 0.31f, -0.125f, 0.031f}};
    default:
      return {{0, -0.01f, 0.02f, 0.032f}, {0, 0.06f, -0.06f, 0.029f}, {0, 0.19f, -0.07f, 0.014f}};
  }
}

Shape Tail(const Breed& breed, const PetFrame& frame) {
  const std::vector<Vec4> curve = TailCurve(breed.tail);
  Shape tail = Clay().Curve(curve, 0, 14).ToShape(0.011f, 0.13f).Move(frame.Tail());
  WearCoat(tail, breed);
  // Sits on the last point of the spine, whose radius the conversion to Vec3 drops.
  if (breed.tail == TailStyle::Puffed) tail.Add(Puff(frame.Tail() + Vec3(curve.back()), 0.062f, breed.pale));
  return tail.Bind(kTail, frame.Tail() + kUp * 0.04f, kTailTip, frame.Tail() + kUp * 0.2f);
}

}  // namespace

Shape PetShape(const Breed& breed) {
  const PetFrame frame = PetFrame::Of(breed);
  Shape pet = Skull(breed, frame);
  // Bind takes in all that the pet holds so far, which is skull, features and neck piece. Ears and
  // body must therefore be added after it, or they would be tied to the head.
  pet.Add(Features(breed), frame.Head()).Add(NeckPiece(breed), frame.Neck() + Vec3(0, 0.005f, 0.008f)).Bind(kHead);
  Shape ear = Ear(breed);
  pet.Add(ear.Bind(kRightEar), frame.Ear(1));
  // The same ear is flipped in x and bound again, so the right one has to be added before this.
  pet.Add(ear.Scale({-1, 1, 1}).Bind(kLeftEar), frame.Ear(-1));
  Shape trunk = Trunk(frame);
  pet.Add(WearCoat(trunk, breed).Bind(kBody)).Add(Tail(breed, frame));
  for (int leg = 0; leg < kPetLegs; ++leg) pet.Add(Leg(breed, frame, leg));
  return pet;
}

}  // namespace vow
