/*
 * Assembles the hall: furniture and walls in interchangeable styles and trims, the doors, named
 * spots to stand or sit on, and camera poses. BuildHallSet fills one HallSet step by step, and
 * later steps read what earlier ones stored, so their order matters. Every style and trim is built
 * up front as a hidden or shown object, and changing the look means switching which is visible.
 * The panelling is the exception: it is one mesh that changes material, and WallMatcher keeps it
 * in step with the wall styles.
 */
#include "content/sets/hall/HallSet.h"

#include "content/kit/animals/Parrot.h"
#include "content/kit/modelling/Modelling.h"
#include "content/props/Props.h"
#include "content/sets/hall/HallParts.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Lighting.h"
#include "game/wardrobe/shops/Customize.h"
#include "game/wardrobe/shops/UpgradeStore.h"

namespace vow {

using namespace hall;

namespace {

/// Keeps the panelling's material and the wall style in step, whichever of them is changed.
class WallMatcher : public Behaviour {
 public:
  // Set by BuildWalls directly after the component is added. OnUpdate reads this renderer's first
  // material without checking that there is one.
  Ref<MeshRenderer> panelling;
  // Runs parallel to `styles`: entry i of both belongs to wall style i. The colours have to
  // differ, because a style is recognised by its colour.
  std::vector<Material> materials;
  Objects styles;

 protected:
  void OnUpdate() override {
    Material& worn = panelling->materials[0];
    for (size_t i = 0; i < styles.size(); ++i) {
      // A change shows as a style other than the current one being visible, or its colour being on
      // the panelling. If Show makes style 2 visible while `current_` is 0, i = 2 matches, the
      // panelling takes material 2 and the other styles are hidden. After that nothing but the
      // current style matches, so the next frames do nothing.
      if (i == current_ || !(worn.color == materials[i].color || styles[i]->IsShown())) continue;
      current_ = i;
      worn = materials[i];
      ShowOnly(styles, int(i));
      return;
    }
  }

 private:
  // Agrees with the start, where BuildLooks shows style 0 and BuildWalls puts on material 0.
  size_t current_ = 0;
};

/// `add(parent, key, index)` makes the models of one style or trim.
using AddLook = std::function<void(Object& parent, const std::string& key, int index)>;

HallLooks BuildLooks(Object& parent, const std::string& name, Vec3 position, const AddLook& addStyle,
                     const AddLook& addTrim) {
  Object& group = parent.AddChild(name, position);
  const auto build = [&](const std::string& kind, int count, const AddLook& add) {
    Objects looks;
    for (int i = 0; i < count; ++i) {
      // The key names both the object and its models; the second style of the chairs becomes "hall
      // chairs style 1".
      const std::string key = "hall " + name + kind + std::to_string(i);
      looks.emplace_back(group.AddChild(key));
      add(*looks.back(), key, i);
    }
    // Leaves the first look visible, which is what the callers start from.
    ShowOnly(looks, 0);
    return looks;
  };
  return {build(" style ", kHallStyleCount, addStyle), build(" trim ", kHallTrimCount, addTrim)};
}

HallLooks BuildFurniture(Object& parent, const std::string& name, Vec3 position, Shape (*style)(Style),
                         Shape (*trim)(int)) {
  return BuildLooks(
      parent, name, position,
      [style](Object& look, const std::string& key, int i) {
        // The furniture's styles cast shadows; its trims are left at the renderer's default.
        AddScenery(look, key, [style, i] { return style(Style(i)); }).Get<MeshRenderer>().castsShadow = true;
      },
      [trim](Object& look, const std::string& key, int i) { AddScenery(look, key, [trim, i] { return trim(i); }); });
}

void BuildWalls(HallSet& set) {
  const std::vector<Wall> walls = Walls();
  // The outer callbacks may refer to `walls` and `set` because BuildLooks runs them before it
  // returns. The inner ones copy the wall and the index and so do not depend on this function's
  // locals.
  set.walls = BuildLooks(
      *set.root, "walls", {},
      [&](Object& look, const std::string& key, int i) {
        AddScenery(look, key + " floor", [i] { return FloorAndCeiling(Style(i)); });
        for (const Wall& wall : walls)
          AddScenery(look, key + " " + wall.name, [wall, i] { return WallDressing(wall, Style(i)); });
      },
      [&](Object& look, const std::string& key, int i) {
        for (const Wall& wall : walls) AddScenery(look, key + " " + wall.name, [wall, i] { return WallTrim(wall, i); });
      });

  for (int i = 0; i < kHallStyleCount; ++i) set.wallMaterials.push_back({.color = PanellingColor(Style(i))});
  // One white mesh for the walls together, kept outside the styles because they share it. Its
  // colour comes from the material alone.
  Object& panelling = AddScenery(*set.root, "hall panelling", [walls] {
    Shape all;
    for (const Wall& wall : walls) all.Add(Panelling(wall));
    return all;
  });
  auto& matcher = panelling.Add<WallMatcher>();
  matcher.panelling = panelling.Get<MeshRenderer>();
  matcher.panelling->materials = {set.wallMaterials[0]};
  matcher.materials = set.wallMaterials;
  matcher.styles = set.walls.styles;
  set.wallSurfaces = {matcher.panelling};
}

Shape RoseArch() {
  const auto path = [](float t) {
    constexpr float kRadius = 1.34f;
    constexpr float kPost = 1.3f;
    // Measures the path by length from the top of the arch, so that equal steps of t are equal
    // distances and the garland is spread evenly over curve and posts. It runs from about -3.4 to
    // 3.4.
    const float fromTop = (2 * t - 1) * (kPost + kRadius * kPi / 2);
    const float angle = std::clamp(fromTop / kRadius, -kPi / 2, kPi / 2);
    // Beyond a quarter turn the angle is clamped, and the length left over goes straight down the
    // post. At t = 0.5 this gives (0, 2.64), and at t = 0 the left foot, (-1.34, 0).
    return Vec3(kRadius * std::sin(angle), kPost + kRadius * std::cos(angle) - std::abs(fromTop - angle * kRadius), 0);
  };
  return Tube(
             path, [](float) { return 0.075f; }, 24, 6)
      .Paint(0x3E8F58)
      .Add(props::Garland(path, 64, 0.128f));
}

/// Glazed, with its hinge at the origin and its free edge towards +x.
Shape DoorLeaf() {
  const float width = kMainDoorway.x / 2;
  const float spring = kMainDoorway.y - width;
  Outline outline{{0, 0.03f}, {width - 0.035f, 0.03f}};
  for (int i = 0; i <= 6; ++i) {
    // Six steps of a 24th of a turn make a quarter circle centred on the free edge at height 1.55,
    // so that two leaves side by side form one round arch. The 0.035 keeps the outline short of
    // the doorway's middle, to leave room for the rim.
    const Vec3 point = Around(float(i) / 24, width - 0.035f);
    outline.emplace_back(width - 0.035f - point.x, spring + point.z);
  }
  return Rim(outline, 0.035f, 4)
      .Add(Box({width / 2, 0.2f, 0}, {width - 0.04f, 0.36f, 0.04f}))
      .Add(Box({width / 2, spring, 0}, {width - 0.04f, 0.03f, 0.03f}))
      .Glow(0.5f)
      .Add(Capsule({width - 0.06f, 0.8f, -0.06f}, {width - 0.06f, 1.05f, -0.06f}, 0.022f, 0.022f, 6)
               .Paint(palette::kGold, 1))
      .Add(Fill(outline).Paint(kWhite.WithAlpha(0.08f)).Glow(1).TwoSided());
}

HallDoor BuildDoor(Object& parent, const std::string& name, float side) {
  // The hinge is at the doorway's outer edge, x = -0.95 for the left leaf (side -1) and 0.95 for
  // the right.
  const Vec3 hinge(side * kMainDoorway.x / 2, 0, kFarZ + 0.13f);
  return {.leaf = AddModel(
              parent, name,
              [side] {
                // The left leaf is used as modelled; the right one is flipped so that its free
                // edge also points to the middle.
                return DoorLeaf().Scale({-side, 1, 1});
              },
              hinge),
          .closed = parent.AddChild(name + " closed", hinge),
          .slidOpen = parent.AddChild(name + " slid open", hinge + Vec3(side * 0.85f, 0, 0)),
          .swungOpen = parent.AddChild(name + " swung open", hinge, {0, side * 85, 0})};
}

HallSpots BuildSpots(Object& parent) {
  const auto spot = [&](const char* name, Vec3 position, float yaw) -> Ref<Object> {
    return parent.AddChild(name, position, {0, yaw, 0});
  };
  HallSpots spots{
      .judging = spot("judging spot", {}, 180),
      .waiting = {spot("first waiting spot", {0, 0, 4.9f}, 180), spot("second waiting spot", {0, 0, 6.8f}, 180)},
      .entrance = spot("entrance", {0, 0, kFarZ + 1.3f}, 180),
      .leftExit = spot("left exit", {-kHalfWidth - 1.2f, 0, 0}, -90),
      .rightExit = spot("right exit", {kHalfWidth + 1.2f, 0, 0}, 90),
      .officiant = spot("officiant's place", {0, kStepHeight, kDeskTop.z - kDeskSize.y / 2 - 0.38f}, 0),
      .visitor = spot("visitor's spot", {0.98f, 0, 0.95f}, 195),
      .parrot = spot("parrot's spot", kDeskTop + Vec3(-0.58f, 0, 0.6f), 150)};
  for (const Seat& seat : Seats()) {
    // Chairs face -z at yaw 0 but people face +z, hence the half turn. The list keeps the order of
    // Seats, by which the guests choose their places.
    spots.seats.push_back(spot("seat", seat.position, seat.yaw + 180));
    // AddGuests copies this scale to whoever sits here, so that people and chairs shrink alike.
    spots.seats.back()->SetLocalScale(kGuestScale);
  }
  return spots;
}

HallShots BuildShots(Object& parent) {
  const auto shot = [&](const char* name, Vec3 from, Vec3 to, float fieldOfView = 46) {
    Object& pose = parent.AddChild(name, from);
    // `to` is the point looked at, in the same space as `from`, not a direction. The two must
    // differ for a rotation to exist.
    pose.SetLocalRotation(LookRotation(to - from));
    return HallShot{pose, fieldOfView};
  };
  return {.desk = shot("desk shot", {0, 2.6f, -4.4f}, {0, 1.22f, 0}),
          .signing = shot("signing shot", kDeskTop + Vec3(0, 1.58f, -0.5f), kDeskTop + Vec3(0, 0, -0.04f)),
          .couple = shot("couple shot", {0, 1.85f, -1.9f}, {0, 1.3f, 0}, 70),
          .wide = shot("wide shot", {-1.1f, 3.4f, -5}, {0, 1, 0.4f}, 66),
          .officiant = shot("officiant shot", {0, 1.9f, -0.55f}, {0, 1.5f, -3.1f}, 54),
          .doors = shot("doors shot", {0, 1.7f, 1.6f}, {0, 1.3f, kFarZ}, 54),
          .sideExit = shot("side exit shot", {-3.1f, 2.2f, -1.4f}, {kHalfWidth, 1.1f, 0.9f}, 62),
          .lecternShop = shot("lectern shop shot", {1.4f, 2.6f, 2.6f}, {0.06f, -0.55f, -1.7f}, 64),
          .chairShop = shot("chair shop shot", {0.2f, 1.7f, -0.9f}, {1.55f, -0.15f, 2}, 52),
          .wallShop = shot("wall shop shot", {-1.6f, 2.3f, -1}, {1.5f, -0.9f, kFarZ}, 66)};
}

/// Has the hall show the styles, the trims and the parrot that the player owns.
void AddDecor(const HallSet& set) {
  Object& decor = set.root->AddChild("decor");
  auto& styles = decor.Add<MapCustomize>();
  styles.lecterns = set.lecterns.styles;
  styles.chairs = set.chairs.styles;
  // The customizer is given the panelling with its materials, not the wall styles. When it changes
  // the panelling's colour, WallMatcher brings in the dressing that goes with it.
  styles.walls = set.wallSurfaces;
  styles.wallMaterials = set.wallMaterials;
  styles.parrot = BuildParrot(*set.spots.parrot, {}, 0, 0.2f);
  styles.parrot->SetLocalScale(0.62f);
  styles.parrot->Hide();

  auto& trims = decor.Add<ShopStoreSave>();
  trims.walls = set.walls.trims;
  trims.lecterns = set.lecterns.trims;
  trims.chairs = set.chairs.trims;
}

}  // namespace

void HallLooks::Show(int style, int trim) const {
  ShowOnly(styles, style);
  ShowOnly(trims, trim);
}

HallSet BuildHallSet(Object& parent) {
  // The desk things need the desk shot's pose, so the shots are built before them. AddDecor copies
  // lists out of the set and uses the parrot's spot, so it comes after all that fills those.
  Object& root = parent.AddChild("hall");
  root.Add<Lighting>();
  HallSet set{.root = root};
  set.lecterns = BuildFurniture(root, "lectern", {0, 0, kDeskTop.z}, Lectern, LecternTrim);
  set.chairs = BuildFurniture(root, "chairs", {}, Chairs, ChairTrim);
  BuildWalls(set);
  set.arch = AddScenery(root, "rose arch", RoseArch, {0, 0, 5.9f});
  set.leftDoor = BuildDoor(root, "left hall door", -1);
  set.rightDoor = BuildDoor(root, "right hall door", 1);
  set.spots = BuildSpots(root.AddChild("spots"));
  set.shots = BuildShots(root.AddChild("shots"));
  set.desk = AddDeskThings(root, *set.shots.desk.pose);
  AddDecor(set);
  return set;
}

Object& AddShotCamera(const HallShot& shot, std::optional<float> blendSeconds) {
  // As a child of the pose the camera takes its place and direction. It is returned hidden, for
  // the caller to show when the shot is wanted, and each call adds another camera.
  Object& object = shot.pose->AddChild("camera");
  auto& camera = object.Add<VirtualCamera>();
  camera.fieldOfView = shot.fieldOfView;
  camera.blendIn = blendSeconds;
  object.Hide();
  return object;
}

}  // namespace vow
