/*
 * Assembles the whole park under one root: sky and light, ground, lake, planting, pavilion, lamps
 * and people on benches. The path comes first, because nearly all the rest is placed by distance
 * along it. Two scales are in use: metres from the path's own beginning, and metres from where a
 * walk starts, 22 further on; AddSpot converts the second to the first.
 */
#include "content/sets/park/Park.h"

#include "content/cast/Cast.h"
#include "content/kit/figure/Figure.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Modelling.h"
#include "content/props/Lakeside.h"
#include "content/props/Props.h"
#include "content/sets/OpenAir.h"
#include "content/sets/park/ParkParts.h"
#include "engine/animation/Animator.h"
#include "engine/render/Lighting.h"
#include "engine/tween/Tween.h"

namespace vow {
namespace {

void AddSky(Object& root, const ParkLook& look) {
  root.Add<Lighting>(Light{.toSun = {0.3f, 0.85f, -0.5f},
                           .sky = {0.83f, 0.83f, 0.92f},
                           .haze = {0.9f, 0.97f, 1, 0.4f},
                           .hazeStart = 14,
                           .hazeEnd = 80,
                           .shadowDistance = 16});
  AddOpenAir(root, "park sky " + look.name, {.sky = 0x4FB4FA, .land = look.grass}, 120).SetLocalPosition({0, -0.9f, 0});
  for (const Vec3& at : {Vec3(8, 8, 44), Vec3(62, 10, 16), Vec3(-44, 9, -22)}) {
    Object& balloon = AddScenery(root, "hot-air balloon", props::HotAirBalloon, at);
    tween::LocalMoveY(balloon, at.y + 1.5f, 6).Ease(Ease::InOutSine).Yoyo();
  }
}

/// A bench that faces the path, and someone on it who keeps up `gesture`.
void AddSitter(const Park& park, float metres, int guest, const char* gesture) {
  Object& spot = park.AddSpot("bench", metres, 2.2f);
  // The spot faces along the path. This turn brings its -z side, where the sitter looks, round to
  // the path and a little towards those who approach.
  spot.Rotate({0, 65, 0});
  AddModel(spot, "park bench", [] { return props::Bench(); });
  const Figure sitter = BuildFigure(spot, cast::Guest(guest), {0.2f, 0, -0.08f}, 180);
  sitter.root->Get<Poser>().seatHeight = props::kSeatHeight;
  sitter.animator->SetRest("Sit");
  sitter.animator->SetBool(gesture, true);
}

}  // namespace

Object& Park::AddSpot(std::string name, float metres, float right) const {
  // Negative metres are valid behind the walk's start: the lamp at -8.4 stands 13.6 m along the
  // path.
  Object& spot = root->AddChild(std::move(name), park::Beside(path, kStart + metres, right));
  spot.SetLocalRotation(LookRotation(path.DirectionAt(kStart + metres)));
  return spot;
}

Park BuildPark(Object& parent, const ParkLook& look) {
  Park park{.root = parent.AddChild("park"), .path = park::Trail()};
  // In walk metres, so AddSpot's added kStart cancels out and the pavilion lands 3 m before the
  // path's end, where the promenade stops. A path of 100 m would give 75.
  park.doorway = park.path.Length() - park::kPorchDepth - Park::kStart;
  AddSky(*park.root, look);
  AddScenery(*park.root, "park lawns " + look.name, [grass = look.grass] { return park::Lawns(grass); });
  // Its name has no season in it, unlike the lawns', since the promenade takes nothing from the
  // look.
  AddScenery(*park.root, "park promenade", park::Promenade);
  park::AddLake(park, look);
  park::AddPlanting(park, look);
  park.doors = park::AddPavilion(park.AddSpot("pavilion", park.doorway));

  // These stand between the flower beds.
  for (const float metres : {-8.4f, 4.2f, 10.6f, 23.f, 42.f, 54.6f, 61.f}) {
    AddModel(park.AddSpot("lamp", metres, -1.7f), "park lamp", [] { return props::LampPost(); });
  }
  // On the right, so the opposite holds: 29.4 and 73.5 m both fall 4.2 into the pattern, beside a
  // bed on the left.
  AddSitter(park, 7.4f, 2, "Wave");
  AddSitter(park, 51.5f, 5, "Clap");
  return park;
}

}  // namespace vow
