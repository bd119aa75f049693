/*
 * Reports a graphic that starts with no canvas above it.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"

namespace vow {

void Graphic::OnStart() {
  if (!GetObject().FindInParents<Canvas>()) ReportError("it is on no canvas");
}

}  // namespace vow
