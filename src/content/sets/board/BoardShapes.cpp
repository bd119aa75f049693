/*
 * Models the flip board, its easel, the seats and the fittings of the room from simple solids.
 * Each function returns a shape around its own origin, and the scene code places it. Paint colours
 * what has been joined so far, so parts in another colour are painted before they are added. The
 * sheet constants of the header tie the easel and the board to the paper that lies on them.
 */
#include "content/sets/board/BoardShapes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/props/Furniture.h"
#include "content/props/Plants.h"

namespace vow::board {

using namespace palette;

namespace {

constexpr Color kFrame = 0xFFFFFF;

/// Shelves of books against the wall at z = 0.
Shape Bookcase() {
  // The back of the case is at z = 0.31 and the books stand out towards -z. Study sets it at
  // kBackWall - 0.34, which leaves 3 cm to the wall.
  Shape shelves = RoundedBox({0, 1, 0.15f}, {1.2f, 2, 0.32f}, 0.03f, 1).Paint(kDarkWood);
  shelves.Add(Box({0, 1, -0.01f}, {1.08f, 1.88f, 0.02f}).Paint(Shade(kDarkWood, 0.7f)));
  const Color spines[] = {kRose, kSky, kGold, kLeaf, kLilac, 0xFF8A4A, kPink};
  for (int row = 0; row < 3; ++row) {
    const float y = 0.16f + 0.62f * float(row);
    shelves.Add(Box({0, y - 0.03f, 0.02f}, {1.08f, 0.04f, 0.3f}).Paint(kWood));
    float x = -0.48f;
    // Books are added until the next would start at 0.45 or beyond. On the lowest row, widths of
    // 6, 8 and 10 cm with 1 cm gaps give eleven books, the last ending at 0.48, inside the 0.54
    // half-width.
    for (int book = 0; x < 0.45f; ++book) {
      const float width = 0.06f + 0.02f * float((book + row) % 3);
      const float height = 0.36f + 0.06f * float((book * 2 + row) % 3);
      shelves.Add(
          Box({x + width / 2, y + height / 2, 0}, {width, height, 0.22f}).Paint(spines[(book + row * 2) % 7], 0.3f));
      x += width + 0.01f;
    }
  }
  return shelves;
}

/// A round rug, with a border.
Shape Rug(float radius, Color middle, Color border) {
  // The middle lies 4 mm above the border so that the two do not flicker. The radius must be
  // greater than 0.12.
  return Disc({0, 0.005f, 0}, radius, 36).Paint(border).Add(Disc({0, 0.009f, 0}, radius - 0.12f, 36).Paint(middle));
}

Shape FloorLamp() {
  return Cylinder({}, {0, 0.03f, 0}, 0.18f, 14)
      .Add(Cylinder({0, 0, 0}, {0, 1.45f, 0}, 0.025f, 8))
      .Paint(kGold, 1)
      .Add(Cone({0, 1.3f, 0}, {0, 1.65f, 0}, 0.26f, 0.16f, 16).Paint(0xFFE8B0).Glow(0.7f));
}

}  // namespace

Shape Easel() {
  Shape easel = Cylinder({-0.5f, 0, -0.1f}, {-0.12f, 2.25f, 0.05f}, 0.03f, 6)
                    .Add(Cylinder({0.5f, 0, -0.1f}, {0.12f, 2.25f, 0.05f}, 0.03f, 6))
                    .Add(Cylinder({0, 0, 0.55f}, {0, 2.1f, 0.06f}, 0.03f, 6))
                    .Paint(kWood);
  // The tray's middle is at 1.55 - 0.475 - 0.05 = 1.025 m, level with the lower edge of the
  // board's frame.
  return easel.Add(
      RoundedBox({0, kSheetCentre - kSheet.y / 2 - 0.05f, -0.06f}, {1.25f, 0.05f, 0.12f}, 0.02f, 1).Paint(kDarkWood));
}

Shape Board() {
  Shape board = RoundedBox({0, 0, 0}, {kSheet.x + 0.1f, kSheet.y + 0.1f, 0.06f}, 0.03f, 2).Paint(kFrame, 0.4f);
  // A blue panel on the +z side, which comes into view while the board spins.
  board.Add(RoundedBox({0, 0, 0.035f}, {kSheet.x + 0.02f, kSheet.y + 0.02f, 0.02f}, 0.02f, 1).Paint(kSky));
  // The clip that holds the pad, and two markers in the tray.
  board.Add(RoundedBox({0, kSheet.y / 2 + 0.04f, -0.04f}, {0.4f, 0.08f, 0.05f}, 0.02f, 1).Paint(kIron, 0.8f));
  return board;
}

Shape Armchair(Color cloth) {
  const float seat = props::kSeatHeight;
  Shape chair = RoundedBox({0, seat / 2, 0}, {0.78f, seat, 0.7f}, 0.08f, 2).Paint(cloth);
  // The backrest is on the +z side, so a sitter faces -z until the chair is turned.
  chair.Add(RoundedBox({0, seat + 0.32f, 0.28f}, {0.78f, 0.7f, 0.18f}, 0.08f, 2).Paint(Shade(cloth, 0.9f)))
      .Add(RoundedBox({0.34f, seat + 0.12f, 0}, {0.14f, 0.3f, 0.7f}, 0.06f, 2).Paint(Shade(cloth, 0.9f)).Mirror())
      .Add(RoundedBox({0, seat - 0.03f, -0.04f}, {0.52f, 0.08f, 0.56f}, 0.04f, 1).Paint(Shade(cloth, 1.15f)));
  return chair;
}

Shape Sofa(Color cloth) {
  const float seat = props::kSeatHeight;
  Shape sofa = RoundedBox({0, seat / 2, 0}, {1.5f, seat, 0.72f}, 0.08f, 2).Paint(cloth);
  // Mirror makes the second arm, cushion and pillow from the one at +x, so each x here is half the
  // distance between a pair.
  sofa.Add(RoundedBox({0, seat + 0.3f, 0.29f}, {1.5f, 0.66f, 0.18f}, 0.08f, 2).Paint(Shade(cloth, 0.9f)))
      .Add(RoundedBox({0.7f, seat + 0.1f, 0}, {0.14f, 0.28f, 0.72f}, 0.06f, 2).Paint(Shade(cloth, 0.9f)).Mirror())
      .Add(RoundedBox({0.31f, seat - 0.03f, -0.04f}, {0.56f, 0.08f, 0.56f}, 0.04f, 1)
               .Paint(Shade(cloth, 1.15f))
               .Mirror())
      .Add(Ball({0.48f, seat + 0.22f, 0.16f}, {0.14f, 0.14f, 0.05f}, 10).Paint(kGold).Mirror());
  return sofa;
}

Shape Study() {
  Shape study;
  study.Add(Bookcase(), {-2.1f, 0, kBackWall - 0.34f}).Add(Bookcase(), {2.1f, 0, kBackWall - 0.34f});
  study.Add(props::Window({1.1f, 1.4f}), {-1.1f, 1.3f, kBackWall})
      .Add(props::Window({1.1f, 1.4f}), {1.1f, 1.3f, kBackWall});
  study.Add(FloorLamp(), {-1.3f, 0, 0.5f}).Add(props::PottedPlant(), {1.4f, 0, 0.7f}, {}, 1.2f);
  study.Add(Rug(1.6f, 0xFFD9A8, 0xF2487A), {0.1f, 0, -1.6f});
  return study;
}

}  // namespace vow::board
