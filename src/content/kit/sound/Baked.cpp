/*
 * Supplies the music and the longer jingles from sound files, where other effects are synthesised.
 * The functions are thin: each passes its Piece to Baked, which derives both the path and the
 * length from it. MissingSoundFiles walks the same table of pieces to find files that are absent.
 */
#include "content/kit/sound/AllSounds.h"
#include "content/kit/sound/Music.h"
#include "content/kit/sound/Pieces.h"
#include "content/kit/sound/Sfx.h"
#include "engine/base/Assets.h"

namespace vow {
namespace {

// The length is worked out from the score and not read from the file: kHall has 32 bars of 3 beats
// at 150 a minute, which makes 38.4 seconds. A change of tempo or bars therefore calls for a newly
// baked file.
AudioClip Baked(const Piece& piece) { return AudioClip::FromAsset(piece.Asset(), float(piece.Seconds())); }

}  // namespace

AudioClip music::Hall() { return Baked(piece::kHall); }
AudioClip music::Outdoors() { return Baked(piece::kOutdoors); }
AudioClip music::Suspense() { return Baked(piece::kSuspense); }
AudioClip music::Shop() { return Baked(piece::kShop); }
AudioClip music::Action() { return Baked(piece::kAction); }
AudioClip music::Harp() { return Baked(piece::kHarp); }
AudioClip music::Guitar() { return Baked(piece::kGuitar); }
AudioClip music::Romance() { return Baked(piece::kRomance); }

AudioClip sfx::Win() { return Baked(piece::kWin); }
AudioClip sfx::Fail() { return Baked(piece::kFail); }
AudioClip sfx::LoaderJingle() { return Baked(piece::kLoader); }
AudioClip sfx::ChapterFanfare() { return Baked(piece::kChapter); }
AudioClip sfx::Shock() { return Baked(piece::kShock); }
AudioClip sfx::DrumRoll() { return Baked(piece::kDrumRoll); }
AudioClip sfx::Applause() { return Baked(piece::kApplause); }

std::vector<std::string> MissingSoundFiles() {
  std::vector<std::string> missing;
  // A piece left out of kAll can still be played but is not checked here.
  for (const Piece* piece : piece::kAll) {
    const std::filesystem::path path = AssetPath(piece->Asset());
    // A directory of that name counts as missing too.
    if (!std::filesystem::is_regular_file(path)) missing.push_back(path);
  }
  return missing;
}

}  // namespace vow
