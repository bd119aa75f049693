#pragma once

namespace vow {

class Object;

/// The suspect's chair is at the origin, facing -z across the table.
Object& AddInterrogationRoom(Object& parent);
inline constexpr float kSuspectSeatHeight = 0.5f;
inline constexpr float kInterrogationTableZ = -0.8f;

struct Jail {
  Object& root;
  Object& door;  ///< Shut at x = 0; it slides along x.
};

/// A cell around the origin, with its bars towards -z.
Jail BuildJail(Object& parent);

}  // namespace vow
