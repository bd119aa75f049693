#include "content/BuildList.h"

#include "engine/render/Camera.h"

namespace vow {

BuildList TheBuildList() {
  return {{"loader", [](Scene& scene) { scene.Add("camera").Add<Camera>(); }}};
}

}  // namespace vow
