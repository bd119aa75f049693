#pragma once

namespace vow {

struct Day;

/// The settings button and panel, with the connection check and its popup.
void AddSettings(const Day& day);

}  // namespace vow
