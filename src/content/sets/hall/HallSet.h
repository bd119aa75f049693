#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

inline constexpr int kHallStyleCount = 6;
inline constexpr int kHallTrimCount = 4;
/// The lectern, the chairs and the walls each come in these styles.
inline constexpr std::array<const char*, kHallStyleCount> kHallStyleNames{"Classic", "Garden",    "Seaside",
                                                                          "Candy",   "Starlight", "Royal"};

/// What can be bought for one part of the hall. The first style and the first trim start out shown.
struct HallLooks {
  Objects styles;
  Objects trims;  ///< From plain to lavish. Each is complete in itself, and fits every style.

  /// Shows just these two.
  void Show(int style, int trim) const;
};

/// Flat things face their own -z, with x to the right and y up as they are read.
struct HallDesk {
  static constexpr Vec2 kPagesSize{0.58f, 0.32f};
  static constexpr Vec2 kBoardSize{0.56f, 0.34f};

  Ref<Object> file;        ///< The open notebook.
  Ref<Object> filePages;   ///< Just above the middle of its two blank pages: the place for a canvas.
  Ref<Object> fileRest;    ///< On its stand.
  Ref<Object> fileRaised;  ///< Large in the desk shot, between the faces and the buttons.
  Ref<Object> board;       ///< Its own renderer is the white sheet; its frame is a child.
  Ref<Object> pen;         ///< Its point is at its origin.
  Ref<Object> penTip;      ///< Its material has the colour of the ink.
  Ref<Object> stamp;
  Ref<Object> quill;
};

/// One of the main doors, with its origin at the hinge: turn it about y to swing it, or move it to slide it.
struct HallDoor {
  Ref<Object> leaf;
  Ref<Object> closed;
  Ref<Object> slidOpen;
  Ref<Object> swungOpen;
};

/// Where people stand, and which way they face.
struct HallSpots {
  Ref<Object> judging;
  std::array<Ref<Object>, 2> waiting;  ///< Down the aisle, the nearer first.
  Ref<Object> entrance;                ///< Outside the main doors.
  Ref<Object> leftExit;                ///< Through the doorway at -x, in a straight line from the judging spot.
  Ref<Object> rightExit;
  Ref<Object> officiant;  ///< On the step behind the desk.
  Ref<Object> visitor;    ///< Beside the couple and a little behind, inside the desk shot.
  Ref<Object> parrot;     ///< On the desk.
  Objects seats;          ///< On the floor under each chair, at the guests' scale, front row first.
};

struct HallShot {
  Ref<Object> pose;
  float fieldOfView = 46;
};

struct HallShots {
  HallShot desk, signing, couple, wide, officiant, doors, sideExit;
  /// These keep their subject in the upper half, above a shop's panel.
  HallShot lecternShop, chairShop, wallShop;
};

/// The wedding hall, with its light. The couple stands at the origin facing -z, towards the desk; the aisle runs
/// along +z to the arch and the doors.
struct HallSet {
  Ref<Object> root;
  HallLooks lecterns, chairs, walls;
  /// Giving these renderers one of `wallMaterials` shows the wall style of the same index.
  std::vector<Ref<MeshRenderer>> wallSurfaces;
  std::vector<Material> wallMaterials;
  HallDesk desk;
  Ref<Object> arch;
  HallDoor leftDoor, rightDoor;
  HallSpots spots;
  HallShots shots;
};

HallSet BuildHallSet(Object& parent);

/// A hidden virtual camera for one of the set's shots.
Object& AddShotCamera(const HallShot& shot, std::optional<float> blendSeconds = {});

}  // namespace vow
