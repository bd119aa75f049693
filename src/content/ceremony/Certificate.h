#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace vow {

class AudioSource;
class NotebookController;
class Text;
struct HallDesk;

/// What is printed on the signature board: the names from the file, and the seal that the desk's stamp leaves.
class Certificate : public Behaviour {
 public:
  Ref<NotebookController> file;
  Ref<Text> names;
  Ref<Object> stamp;
  Vec3 stampHome{0};
  Ref<Object> weddedSeal, refusedSeal;
  Ref<AudioSource> thump;
  float stampDelay = 0;  ///< Seconds, for a day on which a fade follows the verdict.

  Routine Stamp(bool approved);

 private:
  void OnLateUpdate() override;

  std::string bride_, groom_;
};

Certificate& AddCertificate(Object& parent, const HallDesk& desk, NotebookController& file);

}  // namespace vow
