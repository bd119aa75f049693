#include <SDL.h>

#include "engine/haptics/Haptics.h"

namespace vow {
namespace {

/// The motor stops by itself after this, should the frames stall.
constexpr Uint32 kPulseMilliseconds = 100;

void Close(SDL_Haptic* device) {
  // The window may have shut SDL down already, which closes its devices.
  if (!SDL_WasInit(SDL_INIT_HAPTIC)) return;
  if (device) SDL_HapticClose(device);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

}  // namespace

Motor OpenMotor() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return {};
  const std::shared_ptr<SDL_Haptic> device(SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr, Close);
  if (!device || SDL_HapticRumbleInit(device.get()) != 0) return {};
  return [device](float strength) {
    if (strength > 0) {
      SDL_HapticRumblePlay(device.get(), strength, kPulseMilliseconds);
    } else {
      SDL_HapticRumbleStop(device.get());
    }
  };
}

}  // namespace vow
