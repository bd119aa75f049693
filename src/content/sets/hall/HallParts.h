#pragma once

#include <vector>

#include "content/kit/modelling/Shape.h"
#include "content/sets/hall/HallSet.h"

// The measures and shapes that the files of this folder share.
namespace vow::hall {

enum class Style { Classic, Garden, Seaside, Candy, Starlight, Royal };

inline constexpr float kHalfWidth = 3.8f;
inline constexpr float kNearZ = -5.3f;  ///< The wall behind the officiant.
inline constexpr float kFarZ = 8;       ///< The wall with the main doors.
inline constexpr float kHeight = 4.3f;
inline constexpr Vec2 kMainDoorway{1.9f, 2.5f};
inline constexpr Vec2 kSideDoorway{1.52f, 2.4f};

inline constexpr Vec3 kDeskTop{0, 0.91f, -2.05f};  ///< Its middle.
inline constexpr Vec2 kDeskSize{2, 1.4f};
inline constexpr float kStepHeight = 0.36f;
inline constexpr float kGuestScale = 0.66f;

struct Seat {
  Vec3 position;
  float yaw;  ///< Of a chair whose front is to -z.
  bool onAisle;
};

std::vector<Seat> Seats();

/// Walls are modelled in the plane z = 0, facing -z, with their doorway at x = 0.
struct Wall {
  enum class Side { Far, Flank, Near };

  Side side;
  const char* name;
  float left, right;
  Vec2 doorway;
  std::vector<float> windows;  ///< x of each.
  std::vector<float> piers;    ///< x of each bare stretch that can take an ornament.

  /// Stands `shape` in the hall; a flank stands on both sides.
  Shape Place(Shape shape) const;
  /// How many equal spans of about `width` there are from end to end.
  int Spans(float width) const { return int(std::round((right - left) / width)); }
};

std::vector<Wall> Walls();

/// Around the foot of the desk's middle.
Shape Lectern(Style style);
Shape LecternTrim(int level);

/// One, at an adult's size.
Shape ChairOf(Style style);
Shape Chairs(Style style);
Shape ChairTrim(int level);

Shape WallDressing(const Wall& wall, Style style);
/// A window's width of wall and floor, for the shop.
Shape WallSample(Style style);
Shape FloorAndCeiling(Style style);
/// White, to be tinted with `PanellingColor`.
Shape Panelling(const Wall& wall);
Color PanellingColor(Style style);
Shape WallTrim(const Wall& wall, int level);

/// `cameraPose` is that of the desk shot.
HallDesk AddDeskThings(Object& parent, const Object& cameraPose);

/// Flat ornaments of radius 1 that face -z.
Shape Scallop();
Shape Crescent();
Shape Crown();
Shape Lollipop(Color color);

}  // namespace vow::hall
