#pragma once

#include "content/cast/Actor.h"

namespace vow {

struct Day;
struct HallRoom;
class LoveScan;

/// Who is scanned: a man, and two women whose hearts the gun reads, in percent.
struct ScanSubjects {
  const Actor& man;
  const Actor& woman;  ///< On the left of the screen.
  const Actor& woman2;
  int womanLove = 0, woman2Love = 0;
};

/// The love scan in the hall, for a level that derives from LoveScan: the gun and its beam, the hearts over both
/// women, the hints, the poses and cameras, the button that opens it and the choice that ends it.
void AddLoveScan(const Day& day, const HallRoom& room, LoveScan& scan, const ScanSubjects& subjects);

}  // namespace vow
