/*
 * Reads the device id from its file, or makes a new one and writes it there when the file holds no
 * valid id.
 */
#include "platform/builtin/LocalDevice.h"

#include <fstream>
#include <iomanip>
#include <random>

#include "engine/base/Log.h"

namespace vow {
namespace {

constexpr int kIdLength = 32;

bool IsValidId(const std::string& id) {
  return id.size() == kIdLength && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

LocalDevice::LocalDevice(const std::filesystem::path& idFile) {
  // Reads up to 33 characters, so an overlong id fails the length test instead of being cut to a
  // valid 32.
  std::ifstream(idFile) >> std::setw(kIdLength + 1) >> id_;
  if (IsValidId(id_)) return;

  std::random_device random;
  id_ = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  if (!(std::ofstream(idFile) << id_ << std::endl)) LogWarning("Cannot write {}", idFile.string());
}

}  // namespace vow
