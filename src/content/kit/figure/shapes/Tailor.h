#pragma once

#include "content/kit/figure/shapes/Bones.h"
#include "content/kit/modelling/Shape.h"

namespace vow {

enum class Sleeve { None, Puff, OffShoulder, Short, Long, Bell };
enum class Shoe { Leather, Trainer, Slipper, Boot, Bare };

struct SkirtCut {
  std::vector<Vec2> profile;  ///< Radius and height from the waist down, for a slim woman.
  Cloth cloth = kFabric;
  Cloth piping = kTrim;
  int folds = 10;
  float scallop = 0;   ///< How far the hem rises between swags.
  float turns = 1;     ///< How much of the way round it goes, about the front.
  bool closed = true;  ///< Whether a petticoat fills it from below.
};

/// Dresses a rig's rest pose a piece at a time. Heights are the rig's; a place across the trunk is given as on an
/// ordinary man, and is scaled to the build.
class Tailor {
 public:
  explicit Tailor(const Rig& rig);

  /// With the neck: `upper` above the height `waist` and `lower` below it.
  Tailor& Trunk(Cloth upper, Cloth lower, float waist = 0.64f);
  /// All the way round, `lift` proud of the trunk.
  Tailor& Band(float bottom, float top, Cloth cloth, float lift = 0.008f);
  /// A strapless top whose sweetheart neckline is piped.
  Tailor& Bodice(Cloth piping);
  /// Laid on the front, or the back. Each row, from the bottom up, is a height and the x of both edges.
  Tailor& Patch(const std::vector<Vec3>& rows, Cloth cloth, float lift, bool back = false);
  /// A patch and its reflection.
  Tailor& Pair(const std::vector<Vec3>& rows, Cloth cloth, float lift, bool back = false);
  /// Sets a trimming that faces +z on the front.
  Tailor& Pin(Shape trimming, Vec2 at, float size, float lift = 0.01f);
  Tailor& Buttons(float x, std::initializer_list<float> heights, Color color, float size = 0.012f);
  Tailor& Collar(Cloth cloth, float thickness = 0.016f);
  /// The skirts of a jacket or coat, open `gap` turns to each side of the front. `tatters` notches the hem.
  Tailor& Tails(float hem, float flare, float gap, Cloth piping, float tatters = 0);
  Tailor& Skirt(const SkirtCut& cut);

  /// With hands.
  Tailor& Arms(Sleeve sleeve, Cloth cuff = kPlain, Cloth gloves = kSkin, Cloth cloth = kFabric);
  /// With feet. `cloth` reaches down to the height `hem`; nothing is made above `top`.
  Tailor& Legs(Cloth cloth, Shoe shoe, float hem = 0, float top = 1);
  /// Hoops round the arms and the legs.
  Tailor& LimbStripes(Cloth cloth);

  /// Adds a piece that moves with the trunk.
  Tailor& Sew(Shape piece);
  /// On the trunk, `turns` round from the front.
  Vec3 On(float turns, float height, float lift = 0) const;

  Shape Finish() { return std::move(shape_); }

 private:
  /// Half width, depth in front and depth behind.
  Vec3 Section(float height) const;
  Vec3 Outward(float turns, float height) const;
  float TurnsAt(Vec2 place) const;
  /// `place(u, v)` gives turns and height. A lifted piece gets a border that goes down to the trunk.
  Shape Wrap(int columns, int rows, float lift, bool bordered, const std::function<Vec2(float, float)>& place) const;
  /// Adds a piece that hangs from the hips over the legs.
  void Hang(Shape piece);
  float ArmRadius() const;
  float LegRadius() const;
  void AddArms(const Shape& rightArm);
  void AddLegs(const Shape& rightLeg);

  Rig rig_;
  std::vector<Vec4> trunk_;  ///< Sections with their height in w, from the bottom up.
  Shape shape_;
};

}  // namespace vow
