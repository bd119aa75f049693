/*
 * Fills the lake with moving water, birds, boats and shore plants. The water is a square larger
 * than the lake, whose surplus lies beneath the lawn. Everything that swims follows a closed ring
 * at constant speed, so swimmers that share a ring keep their distances. Plants are placed
 * relative to the shoreline from a fixed seed, which gives the same lake each time.
 */
#include "content/kit/modelling/Modelling.h"
#include "content/props/Lakeside.h"
#include "content/sets/park/ParkParts.h"
#include "engine/base/Random.h"
#include "engine/camera/PathFollower.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/water/WaterPlane.h"

namespace vow::park {
namespace {

/// Wavy bands with glints on their crests. It repeats.
Bitmap Ripples(Color water) {
  return PaintBitmap({256, 256}, [water](Vec2 uv) {
    // The sines below use whole multiples of these angles, which is what makes opposite edges of
    // the bitmap match.
    const Vec2 at = uv * kTau;
    const float wave = std::sin(5 * at.y + 1.1f * std::sin(3 * at.x) + 1.4f * std::sin(at.x + 2 * at.y));
    const float patch = std::sin(2 * at.x + at.y + std::sin(3 * at.y)) * std::sin(3 * at.y - at.x);
    const Color body = Lerp(water, kWhite, 0.08f + 0.06f * wave);
    // A glint needs a crest and a bright patch together: wave reaches 1 at most, so patch must
    // exceed a third to pass 1.1.
    return Lerp(body, kWhite, 0.6f * SmoothStep(1.1f, 1.17f, wave + 0.3f * patch));
  });
}

void AddWater(Object& parent, const ParkLook& look) {
  constexpr int kCells = 12;
  constexpr float kReach = 36;
  // The corner, not the middle: 12 cells scaled by 6 m reach from -36 to 36, past the cove's shore
  // at about 32.5.
  Object& lake = parent.AddChild("lake", {-kReach, kWaterLevel, -kReach});
  lake.SetLocalScale({2 * kReach / kCells, 1, 2 * kReach / kCells});
  auto& surface = lake.Add<MeshRenderer>();
  surface.castsShadow = false;
  const Texture ripples("park ripples " + look.name, [water = look.water] { return Ripples(water); },
                        {.repeats = true});
  surface.materials = {{.texture = ripples, .glow = 0.75f}};
  // One whole tile per loop, so the jump back to the start cannot be seen on a repeating texture.
  tween::Field(surface, surface.materials[0].uvOffset, Vec2(1, 1), 45).Ease(Ease::Linear).Loops();

  auto& water = lake.Add<WaterPlane>();
  water.dimension = kCells;
  water.meshFilter = surface;
  water.UVScale = 1.1f;
  water.octaves = {{.speed = {1.1f, 0.5f}, .scale = Vec2(5), .height = 0.035f, .alternate = true}};
}

/// Round and round `centre`, starting `turns` of the way.
void Circle(Object& swimmer, Vec3 centre, float radius, float speed, float turns = 0) {
  std::vector<Vec3> ring(10);
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = centre + Around(float(i) / 10, radius, kWaterLevel);
  auto& course = swimmer.Add<PathFollower>();
  course.path = Path(ring, true);
  course.speed = speed;
  // Needs the path set first, since the share is turned into metres by its length.
  course.distance = turns * course.path.Length();
}

}  // namespace

void AddLake(const Park& park, const ParkLook& look) {
  Object& root = *park.root;
  AddWater(root, look);

  const auto offshore = [](float turns, float metres) { return Around(turns, Shore(turns) - metres); };
  // The third centre has a fixed radius, as the shore there is the cove's: measured from it, the
  // ring would land beyond the bridge.
  for (const Vec3& centre : {offshore(0.47f, 3.6f), offshore(0.35f, 3.2f), Around(0.235f, 20.5f), offshore(0.14f, 3)}) {
    Circle(AddModel(root, "swan", props::Swan), centre, 1.8f, 0.4f, 0.5f);
    // The swan starts at 0.5, so these trail it on the same ring of some 11 m, about 0.8 m from
    // one another.
    for (const float turns : {0.39f, 0.32f, 0.25f}) {
      Circle(AddModel(root, "duckling", props::Duckling), centre, 1.8f, 0.4f, turns);
    }
  }
  Circle(AddModel(root, "sailboat", props::Sailboat), {10, 0, -2}, 5, 0.6f);
  Circle(AddModel(root, "sailboat", props::Sailboat), {-4, 0, -9}, 7, 0.7f, 0.6f);

  Random random(5);
  for (int i = 0; i < 44; ++i) {
    const float turns = 0.05f + 0.012f * float(i) + random.Range(0.f, 0.006f);
    const bool reeds = i % 2 == 0;
    const Vec3 at = offshore(turns, reeds ? 0.1f : random.Range(0.9f, 1.2f));
    const float radius = glm::length(at);
    // Drops plants in the band under and beside the deck. Those at the cove's far shore, beyond
    // 29.5 m, stay.
    if (std::abs(turns - 0.25f) < 0.05f && radius > 22.5f && radius < 29.5f) continue;  // The bridge.
    AddModel(root, reeds ? "reeds" : "water lilies", reeds ? props::Reeds : props::WaterLilies,
             at + kUp * (kWaterLevel + 0.06f), {0, random.Range(0.f, 360.f), 0});
  }
}

}  // namespace vow::park
