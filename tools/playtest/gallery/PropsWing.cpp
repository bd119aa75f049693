/*
 * Pictures every prop on one sheet and two composed sets, a park and a parlour, on another. Props
 * are gathered as named recipes: those of AllProps first, then pieces from the hideout and craft
 * scenes that are assembled here. ShowProp builds each recipe and scales and centres the result,
 * so that props of very different sizes can share one camera setting.
 */
#include "content/props/Props.h"
#include "content/sets/OpenAir.h"
#include "content/sets/Room.h"
#include "content/sets/craft/CraftShapes.h"
#include "content/sets/hideout/HideoutShapes.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/gallery/Gallery.h"

namespace vow {
namespace {

/// Scaled to fill the picture.
void ShowProp(Object& stage, const Prop& prop) {
  // The mesh is measured as built, so the bounds below are in the model's own units, before any
  // scaling.
  Object& model = AddModel(stage, prop.name, prop.recipe);
  // Both corners start far beyond any prop, so the first vertex replaces them. The recipe must
  // yield at least one vertex.
  Vec3 low(1e9f);
  Vec3 high(-1e9f);
  for (const Vertex& vertex : model.Get<MeshRenderer>().mesh.Data().vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // Fits the diagonal of the bounds to 2.2 metres, just under the 2.3 an exhibit shows by default,
  // so the prop fits whichever way it faces. Bounds of 3 by 4 by 0 have a diagonal of 5 and are
  // scaled by 0.44.
  const float scale = 2.2f / glm::distance(low, high);
  model.SetLocalScale(scale);
  // The centre is multiplied by the scale because the position applies after scaling. The middle
  // of the prop ends up at kUp, the target that the exhibits below look at.
  model.SetLocalPosition(kUp - (low + high) / 2.f * scale);
}

void Park(Object& stage) {
  AddOpenAir(stage, "backdrop");
  AddModel(stage, "tree", [] { return props::Tree(); }, {-1.5f, 0, 3});
  AddModel(stage, "bush", [] { return props::Bush(); }, {1.6f, 0, 2});
  AddModel(stage, "bench", [] { return props::Bench(); });
  AddModel(stage, "lamp post", [] { return props::LampPost(); }, {1.2f, 0, 0.3f});
}

void Parlour(Object& stage) {
  AddRoom(stage, "room");
  AddModel(stage, "window", [] { return props::Window(); }, {0, 1, 4});
  AddBlobShadow(AddModel(stage, "table", [] { return props::Table(); }, {0, 0, 2}), 1);
}

// Puts the chair together from the pieces it splinters into, each at its own place and yaw, then
// turns the whole round.
Shape RopedChair() {
  Shape chair;
  for (const hideout::Splinter& piece : hideout::ChairSplinters())
    chair.Add(piece.shape(), piece.place, {0, piece.yaw, 0});
  return chair.Turn({0, 180, 0});
}

const GalleryWing wing([](Gallery& gallery) {
  Sheet sheet{"props", {}, {220, 240}, 8};
  std::vector<Prop> props = AllProps();
  props.insert(props.end(),
               {{"roped chair", RopedChair}, {"screw", hideout::Screw}, {"screwdriver", hideout::Screwdriver}});
  props.insert(props.end(), {{"paper roll", [] { return craft::PaperRoll(1.1f, 0.2f); }},
                             {"craft scissors", [] { return craft::ScissorBlade(-1).Add(craft::ScissorBlade(1)); }},
                             {"letter",
                              [] {
                                return craft::Letter({0.5f, 0.15f});
                              }},
                             {"name plate", [] { return craft::NamePlate(true); }},
                             {"stickers",
                              [] {
                                Shape stickers;
                                for (int number = 0; number < 5; ++number) {
                                  // Subtracting 2 centres the row of five: x runs from -0.9 to 0.9
                                  // in steps of 0.45.
                                  stickers.Add(craft::Sticker(number), {0.45f * float(number - 2), 0, 0});
                                }
                                return stickers;
                              }},
                             {"envelope",
                              [] {
                                return craft::EnvelopeBody().Add(craft::EnvelopeFlap(), {0, 0.15f, 0.52f});
                              }},
                             {"gift box", craft::GiftBoxBase},
                             {"gift lid", craft::GiftLid}});
  for (const Prop& prop : props) {
    // The recipe is captured by copy, as `props` is gone by the time the scene is built.
    sheet.exhibits.push_back({.label = prop.name,
                              .build = [prop](Object& stage) { ShowProp(stage, prop); },
                              .target = kUp,
                              .pitch = 22,
                              .yaw = 20});
  }
  gallery.sheets.push_back(sheet);
  // The values after the function are target and height: both sets are centred on 1.5 * kUp, with
  // 7 metres shown of the park and 5 of the parlour.
  gallery.sheets.push_back(
      {"sets", {{"backdrop", Park, 1.5f * kUp, 7}, {"room", Parlour, 1.5f * kUp, 5}}, {360, 640}, 2});
});

}  // namespace
}  // namespace vow
