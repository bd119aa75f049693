#pragma once

#include "content/cast/Actor.h"
#include "game/minigames/investigation/love_meter/LoveMeterMachine.h"

namespace vow {

/// Who is measured, and how it comes out.
struct LoveTest {
  Figure man;
  Figure woman;
  float love = 0;  ///< 0 to 1.
  bool womanSpeaks = false;
  std::string remark;  ///< Said after the run.
};

struct LoveMeter {
  LoveMeterMachine& machine;  ///< Disabled. Once enabled, it fetches the couple from where they stand.
  Object& camera;             ///< Hidden.
};

/// The love meter, with its platform at the origin of `set`. Its workings and screens go under `level`.
LoveMeter AddLoveMeter(Object& set, Object& level, const LoveTest& test);

}  // namespace vow
