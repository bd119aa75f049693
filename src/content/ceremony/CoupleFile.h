#pragma once

namespace vow {

class NotebookController;
struct HallDesk;

/// Prints the notebook's two pages: hers on the left and his on the right, as they stand.
NotebookController& AddCoupleFile(const HallDesk& desk);

}  // namespace vow
