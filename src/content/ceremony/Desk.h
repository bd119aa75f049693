#pragma once

#include "content/sets/hall/HallSet.h"

namespace vow {

class Button;
class Certificate;
class CoupleQueue;
class NotebookController;
class SignPart;

/// The working desk: the couple file, the certificate with its pen and stamp, and their buttons. It lies still until
/// it serves a queue.
struct Desk {
  NotebookController& file;
  Certificate& certificate;
  SignPart& signing;
  Object& signCam;    ///< Hidden.
  Object& verdictUi;  ///< The hidden screen of the two buttons below.
  Button& reject;
  Button& approve;
  Button& finish;  ///< Named "Done"; it hides itself.

  /// Links the queue to the desk, and binds the three buttons to it.
  void Serve(CoupleQueue& queue, const HallSet& set) const;
};

/// `parent` is an unmoved object, for the screens.
Desk BuildDesk(Object& parent, const HallSet& set);

}  // namespace vow
