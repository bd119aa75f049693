/*
 * Models the small props from painted primitives, with fronts towards -z. Details sit a millimetre
 * or more proud of the surface behind them, so that the two do not fight for the same depth.
 * Several measurements are relied on by the stages that place these props, above all the
 * microscope's two heights.
 */
#include "content/sets/robbery/RobberyShapes.h"

#include <cmath>

#include "content/kit/modelling/Primitives.h"
#include "content/props/Keepsakes.h"

namespace vow::robbery {

Shape ScannerHandle() {
  Shape handle = RoundedBox({0, -0.055f, 0.012f}, {0.05f, 0.12f, 0.035f}, 0.015f).Paint(0x3C5CC0);
  handle.Add(Ball({0, -0.03f, -0.008f}, 0.009f).Paint(0xFF5F7A).Glow(1));
  return handle;
}

Shape Necklace(Color pearl) {
  Shape necklace;
  for (int bead = 0; bead < 16; ++bead) {
    // Dividing by the number of beads, not one less, keeps the last from landing on the first.
    // Bead 4 is the top, at 0.07 - 0.02 = 0.05; bead 12, at -0.09, is swallowed by the pendant.
    const float a = glm::two_pi<float>() * float(bead) / 16;
    necklace.Add(Ball({0.1f * std::cos(a), 0.07f * std::sin(a) - 0.02f, 0}, 0.016f).Paint(pearl, 0.8f));
  }
  necklace.Add(Ball({0, -0.1f, 0}, 0.03f).Paint(0xFF5F9A, 0.9f));
  return necklace;
}

Shape JewelBox() {
  Shape box = RoundedBox({0, 0.05f, 0}, {0.22f, 0.1f, 0.15f}, 0.015f).Paint(0xC42F62);
  box.Add(RoundedBox({0, 0.1f, 0}, {0.2f, 0.012f, 0.13f}, 0.004f).Paint(0xFFE8F0));  // Its empty velvet.
  box.Add(RoundedBox({0, 0.17f, 0.085f}, {0.22f, 0.14f, 0.02f}, 0.01f).Turn({-20, 0, 0}).Paint(0xC42F62));
  // Its face is at z = -0.078; the dusted print is hung at -0.083 to clear it.
  box.Add(Box({0, 0.05f, -0.076f}, {0.23f, 0.012f, 0.004f}).Paint(0xF5C65A, 0.6f));
  return box;
}

Shape PhotoFrame() {
  Shape frame = RoundedBox({0, 0.12f, 0}, {0.18f, 0.22f, 0.02f}, 0.01f).Paint(0xF5C65A, 0.5f);
  frame.Add(Box({0, 0.12f, -0.011f}, {0.14f, 0.18f, 0.002f}).Paint(0xFFD9E6));
  frame.Add(props::Heart(0xF2487A).Scale(0.05f).Move({0, 0.12f, -0.014f}));
  // The strut's top leans forward to the frame, which leaves its foot out behind.
  frame.Add(Box({0, 0.07f, 0.03f}, {0.02f, 0.14f, 0.06f}).Turn({-15, 0, 0}).Paint(0xD9781A));
  return frame;
}

Shape CardReader() {
  Shape reader = RoundedBox({0, 0, 0.02f}, {0.26f, 0.12f, 0.04f}, 0.02f).Paint(0x4F86F2);
  // The slit's height, 0.02, is also that of the place where a card comes to rest in the slot.
  reader.Add(Box({0, 0.02f, -0.001f}, {0.2f, 0.012f, 0.004f}).Paint(0x1E2A5A));  // The slit.
  reader.Add(Ball({0.1f, -0.035f, 0}, 0.01f).Paint(0xFF5F7A).Glow(1));
  return reader;
}

Shape MicroscopeStand() {
  const Color body = 0xF5F0FA, trim = 0x8655E8;
  Shape stand = RoundedBox({0, 0.02f, 0.02f}, {0.2f, 0.04f, 0.24f}, 0.015f).Paint(trim);
  // Half the plate's thickness is taken off, so that its upper face is at kStageHeight itself.
  stand.Add(RoundedBox({0, kStageHeight - 0.008f, -0.02f}, {0.16f, 0.016f, 0.14f}, 0.005f).Paint(body));
  // The arm ends where the head is hung, at kHeadPivot and z = 0.08; move both together.
  stand.Add(Capsule({0, 0.04f, 0.1f}, {0, kHeadPivot, 0.08f}, 0.028f, 0.022f).Paint(body));
  stand.Add(Cylinder({-0.035f, 0.24f, 0.09f}, {0.035f, 0.24f, 0.09f}, 0.03f).Paint(trim));  // The focus knob.
  return stand;
}

Shape MicroscopeHead() {
  const Color body = 0xF5F0FA;
  Shape head = Capsule({0, 0, 0.06f}, {0, -0.16f, -0.02f}, 0.03f, 0.026f).Paint(body);
  // The tip is 0.2 below the pivot: 0.34 - 0.2 = 0.14, which leaves 2 cm above the stage.
  head.Add(Cylinder({0, -0.16f, -0.02f}, {0, -0.2f, -0.02f}, 0.018f).Paint(0x3A3A4A));  // The lens.
  head.Add(Cylinder({0, 0.02f, 0.05f}, {0, 0.09f, 0.02f}, 0.016f).Paint(0x3A3A4A));     // The eyepiece.
  return head;
}

}  // namespace vow::robbery
