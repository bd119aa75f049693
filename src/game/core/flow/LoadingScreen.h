#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class AudioSource;
class Image;

/// Loads a level in the background while a bar fills.
class LoadingScreen : public Behaviour {
 public:
  Ref<Image> slider;        ///< The bar's fill.
  Ref<AudioSource> source;  ///< Holds the loader's sound.

  void LoadLevel(int sceneIndex) { StartRoutine(LoadAsynchronouslyAfterAds(sceneIndex)); }
  /// Only logs whether an app-open advert is loaded.
  void ShowAdIfReady();

 private:
  Routine LoadAsynchronouslyAfterAds(int sceneIndex);
};

}  // namespace vow
