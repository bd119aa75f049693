#pragma once

namespace vow {

/// Gives the running engine what draws the house adverts.
void InstallAdverts();

}  // namespace vow
