#pragma once

namespace vow {

struct Frame;

/// Asks whether to pay for something with a ticket or with a video.
void AddTicketPopup(const Frame& frame);

}  // namespace vow
