/*
 * Assembles an identity card as a tree of objects: a root with a trigger box, a canvas on it, and
 * the printed pictures and labels on the canvas. The details choose between a thumbprint, a seal
 * and a sticker, and a forged card gets its additions last, over the finished print.
 */
#include "content/props/IdentityCard.h"

#include "content/kit/figure/Portraits.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"

namespace vow {
namespace {

// The layout is in these units and the canvas is given its width separately, so positions and font
// sizes stay the same for a card of any width.
constexpr Vec2 kCardUnits{900, 570};

/// The forger's handiwork: a moustache in marker pen, and a strip of tape with his name.
void Forge(Object& face, Object& photo, const std::string& name) {
  // The two strokes are children of the photo, mirrored about its middle and tilted opposite ways.
  for (const float side : {-1.f, 1.f}) {
    AddImage(photo, "scribble", style::Flat(0x2C2436, style::kRound), AtCentre(side * 30, -82, {68, 18}))
        .GetObject()
        .SetLocalEuler({0, 0, side * -16});
  }
  Object& tape = AddImage(face, "tape", style::Flat(0xFFE27A, 4), AtCentre(215, -22, {370, 84})).GetObject();
  tape.SetLocalEuler({0, 0, 6});
  AddLabel(tape, "I mean " + name, Filling(Vec2(8)), 50, hue::kRed.lip);
}

}  // namespace

Object& AddIdentityCard(Object& parent, const CardFace& details, float width) {
  Object& card = parent.AddChild("identity card");
  AddBoxCollider(card, {width * 1.2f, width * 0.9f, 0.02f}).AsTrigger();  // A little over the edge, for a thumb.
  Object& face = AddWorldCanvas(card, "print", kCardUnits, width);
  AddImage(face, "plastic", style::Card(48, hue::kBlue.bottom));
  Object& band = AddImage(face, "band", style::Chip(hue::kBlue, 32), AtTop(0, 80, {850, 110})).GetObject();
  AddTitle(band, "IDENTITY CARD", Filling(Vec2(8)), 66, hue::kBlue);
  Object& photo = AddImage(face, "photo", style::Well(hue::kTeal, 20), AtCentre(-240, -62, Vec2(360))).GetObject();
  AddImage(photo, "holder", PortraitOf(card, details.holder, Framing::Face));
  AddLabel(face, details.holder.name, AtCentre(190, 70, {470, 110}), 74);
  Object& age = AddImage(face, "age", style::Chip(hue::kBlue, 24), AtCentre(110, -110, {300, 100})).GetObject();
  AddTitle(age, "Age " + std::to_string(details.age), Filling(Vec2(6)), 68, hue::kBlue);
  // A thumbprint takes precedence: when there is one, neither seal nor sticker is drawn, even on a
  // forged card. The moustache and tape depend on the forged flag alone, and the bearer is read
  // only for them.
  if (details.thumb) {
    Object& pad = AddImage(face, "thumb", style::Flat(kWhite, 16), AtCentre(340, -150, {150, 190})).GetObject();
    AddImage(pad, "thumbprint", *details.thumb, Filling(Vec2(8)));
  } else {
    // The town seal, or the sticker that a forger puts in its place.
    AddImage(face, "seal", Emoji{details.forged ? "🧶" : "🏛"}, AtCentre(355, -175, Vec2(130)));
  }
  if (details.forged) Forge(face, photo, details.bearer);
  return card;
}

}  // namespace vow
