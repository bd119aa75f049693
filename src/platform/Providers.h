#pragma once

#include <filesystem>

#include "platform/Settings.h"

namespace vow {

/// Gives the running engine its settings and the built-in provider of every outside service. Reports and the device
/// id go into `dataFolder`. House adverts load once an AdPresenter is installed too; an AdService or WebService that is
/// there already stays.
void InstallBuiltInProviders(const std::filesystem::path& dataFolder,
                             Settings::Source settings = Settings::FromEnvironment);

}  // namespace vow
