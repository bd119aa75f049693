/*
 * Paints the overlay textures that dress a pet's head, mouth and body in the markings of its
 * breed. Each public function returns an Overlay whose texture takes a name and a callback, and
 * the callback makes a Painter, fills blots on it and hands back a bitmap. Face and mouth are laid
 * out about x = 0, while the coat is laid out in metres with z across and y up, measured from the
 * PetFrame that also places the joints. Later fills lie over earlier ones, so their order matters.
 */
#include "content/kit/animals/PetPaint.h"

#include <fmt/core.h>

#include "content/kit/animals/AnimalEyes.h"
#include "content/kit/animals/PetFrame.h"
#include "content/kit/painting/Painter.h"

namespace vow {
namespace {

// Metres of z, then of y, as WearCoat in PetShape.cpp writes them into the texture coordinates.
// The area is 0.9 by 0.9, so one of its 256 pixels covers about 3.5 mm.
constexpr Rect kCoatArea{{-0.5f, -0.05f}, {0.4f, 0.85f}};
constexpr Rect kMouthArea{{-0.4f, -0.9f}, {0.4f, -0.1f}};
constexpr Color kLip = 0x4A2430;

// Joins a blot to its mirror image, so that a paired feature of the face is given for one side
// only.
Blot Both(const Blot& blot) { return blot.With(blot.Flipped()); }

void PaintFaceMarkings(Painter& painter, const Breed& breed) {
  const Blot muzzle = Blot::Oval({0, -0.52f}, {0.42f, 0.42f});
  const Blot cheeks = Both(Blot::Oval({0.55f, -0.66f}, {0.6f, 0.46f})).With(muzzle, 0.1f);
  switch (breed.markings) {
    case Markings::Plain:
      painter.Fill(muzzle, breed.pale, 0.12f);
      break;
    case Markings::Cheeks:
      // The small ovals at 0.3, 0.41 sit where the brows would be, and PetFaceMarkings paints no
      // brows for this case.
      painter.Fill(cheeks.With(Both(Blot::Oval({0.3f, 0.41f}, {0.095f, 0.06f}))), breed.pale, 0.015f);
      break;
    case Markings::Blaze:
      painter.Fill(cheeks.With(Blot::Line({{0, -0.3f, 0.2f}, {0, 0.42f, 0.01f}}), 0.1f), breed.pale);
      break;
    case Markings::Saddle:
      painter.Fill(muzzle.Grown(0.06f).With(Blot::Line({{0, -0.2f, 0.11f}, {0, 0.2f, 0.07f}, {0, 0.7f, 0.13f}}), 0.15f),
                   breed.pale);
      break;
    case Markings::Spots:
      painter.Fill(Blot::Oval({0.48f, 0.06f}, {0.36f, 0.42f}), Lerp(breed.dark, breed.coat, 0.15f));
      // Each holds x, y and radius. Neither these nor the patch above go through Both, so the face
      // is lopsided.
      for (const Vec3& spot : {Vec3(-0.3f, 0.52f, 0.075f), Vec3(-0.07f, 0.64f, 0.045f), Vec3(-0.76f, -0.22f, 0.05f)}) {
        painter.Fill(Blot::Disc(Vec2(spot), spot.z), breed.dark);
      }
      break;
    case Markings::Stripes:
      painter.Fill(muzzle, breed.pale, 0.03f);
      painter.Fill(Blot::Line({{0, 0.36f, 0.015f}, {0, 0.9f, 0.075f}}), breed.dark);
      painter.Fill(Both(Blot::Line({{0.17f, 0.45f, 0.012f}, {0.26f, 0.86f, 0.06f}})), breed.dark);
      for (const float y : {0.02f, -0.17f}) {
        painter.Fill(Both(Blot::Line({{0.76f, y - 0.03f, 0.01f}, {1.05f, y, 0.06f}})), breed.dark);
      }
      break;
    case Markings::Points:
      painter.Fill(Blot::Oval({0, -0.22f}, {0.56f, 0.48f}), breed.dark.WithAlpha(0.85f), 0.22f);
      break;
  }
}

/// Across the back, the tail and the back of the head.
void PaintStripes(Painter& painter, const Breed& breed) {
  const PetFrame frame = PetFrame::Of(breed);
  // Shares of the body length, whose rump lies at -0.5. With a length of 0.3, -0.85 gives z =
  // -0.255, still on the round of the rump, which ends at -0.15 - 0.115 = -0.265.
  for (const float along : {-0.85f, -0.45f, -0.05f, 0.3f}) {
    const float z = along * frame.length;
    // Widens upward and ends 0.12 above the body's middle, just past the trunk's radius, so that
    // it reaches the top of the back.
    painter.Fill(Blot::Line({{z, frame.height - 0.03f, 0.003f}, {z + 0.01f, frame.height + 0.12f, 0.021f}}),
                 breed.dark);
  }
  for (const float up : {0.09f, 0.16f, 0.23f, 0.3f}) {
    painter.Fill(Blot::Box({frame.Tail().z - 0.12f, frame.Tail().y + up}, {0.13f, 0.016f}), breed.dark);
  }
  for (const float up : {-0.03f, 0.04f, 0.105f}) {
    // Starts at the back of the skull and tapers forward to 0.07 behind the head's middle, just
    // short of the seam at 0.065 where coat gives way to face.
    const Vec2 back{frame.Head().z - 0.19f, frame.Head().y + up};
    painter.Fill(Blot::Line({{back, 0.022f}, {back.x + 0.12f, back.y - up * 0.1f, 0.004f}}), breed.dark);
  }
}

void PaintCoatMarkings(Painter& painter, const Breed& breed) {
  const PetFrame frame = PetFrame::Of(breed);
  const Blot socks = Blot::Box({0, 0}, {0.4f, 0.075f});
  const Blot bib = Blot::Oval({frame.Chest().z + 0.14f, frame.height + 0.03f}, {0.075f, 0.125f});
  const Blot belly = Blot::Oval({0, frame.height - 0.13f}, {frame.length / 2 - 0.025f, 0.055f});
  const Blot tailEnd = Blot::Box({frame.Tail().z - 0.1f, frame.Tail().y + 0.34f},
                                 {0.17f, breed.species == PetSpecies::Cat ? 0.1f : 0.2f});
  const Blot underside = socks.With(bib).With(belly);
  switch (breed.markings) {
    case Markings::Plain:
      break;
    case Markings::Saddle:
      // The dark goes on first, and the fall through then lays the pale underside and tail end
      // over it.
      painter.Fill(Blot::Oval({-0.055f, frame.height + 0.085f}, {frame.length * 0.55f, 0.105f}), breed.dark);
      [[fallthrough]];
    case Markings::Cheeks:
    case Markings::Blaze:
      painter.Fill(underside.With(tailEnd), breed.pale, 0.003f);
      break;
    case Markings::Spots:
      // Each holds z, height from the body's middle, and radius. The coat's coordinates leave out
      // x, so a spot shows on both flanks.
      for (const Vec3& spot : {Vec3(-0.15f, 0.05f, 0.03f), Vec3(-0.04f, 0.085f, 0.024f), Vec3(-0.03f, -0.02f, 0.032f),
                               Vec3(0.08f, 0.02f, 0.021f), Vec3(-0.13f, -0.07f, 0.019f), Vec3(0.125f, -0.12f, 0.016f),
                               Vec3(-0.11f, -0.16f, 0.013f), Vec3(0.04f, 0.3f, 0.028f), Vec3(0.07f, 0.2f, 0.018f)}) {
        painter.Fill(Blot::Disc({spot.x, frame.height + spot.y}, spot.z), breed.dark);
      }
      painter.Fill(tailEnd, breed.dark);
      break;
    case Markings::Stripes:
      PaintStripes(painter, breed);
      painter.Fill(underside, breed.pale, 0.003f);
      break;
    case Markings::Points:
      painter.Fill(socks.Grown(0.02f).With(tailEnd.Moved({-0.08f, -0.16f}).Grown(0.06f)), breed.dark, 0.035f);
      break;
  }
}

}  // namespace

Overlay PetFaceMarkings(const Breed& breed) {
  // The callback holds its own copy of the breed, so it doesn't depend on the caller's object
  // staying alive.
  return {.texture = Texture("pet face " + breed.Key(), [breed] {
            Painter painter(192, 192);
            PaintFaceMarkings(painter, breed);
            painter.Fill(Both(Blot::Oval({0.63f, -0.36f}, {0.14f, 0.085f})), Color(0xFF6A7E, 0.55f), 0.09f);
            if (breed.markings != Markings::Cheeks && breed.species == PetSpecies::Dog) {
              const Blot brow = Blot::Stroke({0.27f, 0.43f}, {0.38f, 0.47f}, {0.49f, 0.4f}, {0.026f, 0.03f, 0.012f});
              painter.Fill(Both(brow), breed.dark);
            }
            return painter.ToBitmap();
          })};
}

Overlay PetMouthOverlay(PetSpecies species, PetMouth mouth) {
  const auto paint = [=] {
    const bool cat = species == PetSpecies::Cat;
    const float top = cat ? -0.33f : -0.41f;
    const float width = cat ? 0.18f : 0.25f;
    // The lip's height at x. It dips by 0.055 halfway out, so a dog's goes from -0.41 in the
    // middle to -0.465 at x = 0.125. Taking the absolute value lets the opening use it on both
    // sides.
    const auto lipAt = [=](float x) { return top - 0.055f * std::sin(std::abs(x) / width * kPi); };
    Painter painter(128, 128, kMouthArea);
    if (mouth != PetMouth::Shut) {
      const float depth = mouth == PetMouth::Ajar ? 0.17f : 0.24f;
      const Blot opening =
          Blot::Oval({0, top}, {width * (mouth == PetMouth::Ajar ? 0.55f : 0.75f), depth}).Below(lipAt);
      painter.Fill(opening.Grown(0.012f), kLip).Fill(opening, 0x8A2440);
      // The tongue's centre is on the lowest point of the opening's oval and the rest is clipped
      // away, so only its upper part shows.
      painter.Fill(Blot::Oval({0, top - depth}, {width * 0.5f, depth * 0.55f}).Within(opening), 0xFF8098);
    }
    std::vector<Vec3> lip;
    for (int step = 0; step <= 10; ++step) {
      const float x = width * float(step) / 9;
      lip.emplace_back(x, lipAt(x), 0.016f);
    }
    // Painted last, to cover the upper edge of the opening. The short upright line joins the lip
    // to the nose.
    painter.Fill(Both(Blot::Line(lip)).With(Blot::Line({{0, top, 0.015f}, {0, top + 0.14f, 0.015f}})), kLip);
    return painter.ToBitmap();
  };
  // The name carries both inputs that the callback reads, so different pictures get different
  // names.
  return {.texture = Texture(fmt::format("pet mouth {} {}", int(species), int(mouth)), paint),
          .area = FaceArea(kMouthArea)};
}

Overlay PetCoatMarkings(const Breed& breed) {
  const auto paint = [breed] {
    Painter painter(256, 256, kCoatArea);
    PaintCoatMarkings(painter, breed);
    return painter.ToBitmap();
  };
  return {.texture = Texture("pet coat " + breed.Key(), paint), .area = kCoatArea};
}

}  // namespace vow
