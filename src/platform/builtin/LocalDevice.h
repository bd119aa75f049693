#pragma once

#include <filesystem>

#include "platform/DeviceService.h"

namespace vow {

/// A random id, made at the first start and kept in a file. It says nothing about the machine.
class LocalDevice : public DeviceService {
 public:
  explicit LocalDevice(const std::filesystem::path& idFile);

  std::string UniqueId() const override { return id_; }
  bool AsksBeforeTracking() const override { return false; }

 private:
  std::string id_;
};

}  // namespace vow
