/*
 * Copies of a clip share one constant recipe, so they are cheap to pass around, and the recipe's
 * function runs only when Render is called.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace vow {

AudioClip::AudioClip(std::string name, float seconds, std::function<Samples()> make)
    : recipe_(std::make_shared<const Recipe>(Recipe{std::move(name), seconds, std::move(make)})) {}

AudioClip AudioClip::FromAsset(const std::string& asset, float seconds) {
  // The stem becomes the name: "sfx/hit.wav" is called "hit". The path is captured by value
  // because the function runs long after this call returns.
  return AudioClip(std::filesystem::path(asset).stem(), seconds, [asset] {
    const std::filesystem::path path = AssetPath(asset);
    std::optional<Samples> samples = ReadWav(path);
    if (!samples) LogWarning("Cannot read the sound {}.", path.string());
    return std::move(samples).value_or(Samples{});
  });
}

const std::string& AudioClip::Name() const {
  static const std::string kNone;
  return recipe_ ? recipe_->name : kNone;
}

Samples AudioClip::Render() const { return recipe_ && recipe_->make ? recipe_->make() : Samples{}; }

}  // namespace vow
