#pragma once

#include "content/kit/figure/Person.h"
#include "content/kit/modelling/Clay.h"
#include "content/kit/painting/Palette.h"

// What is worn on the head is modelled round a head of radius 1 at the origin; the rest on the rig's rest pose.
namespace vow {

using palette::kGold;
inline constexpr Color kSoot = 0x3A2A3C;

Clay Skull(Species species = Species::Human, Jaw jaw = Jaw::Round);
/// Skin in slot 0, with the face's overlay on its front, and whiskers in slot 1.
Shape HeadShape(Species species, Jaw jaw, Nose nose, Whiskers whiskers);

/// Hair in slot 0 and its ribbons in slot 1. `underHat` presses it down to fit.
Shape HairShape(HairStyle style, bool underHat);

Shape GarmentShape(Garment garment, const Rig& rig);
Shape GownShape(Garment garment, const Rig& rig);

Shape HatShape(Item item);
Shape FaceItemShape(Item item);
Shape BodyItemShape(Item item, const Rig& rig);
/// From the fist that holds it.
Shape HeldShape(Held held);

// Trimmings of radius 1 that face +z.

Shape BowTrimming();
Shape HeartTrimming();
Shape StarTrimming();
Shape DaisyTrimming(int petalSlot);

}  // namespace vow
