/*
 * Renders the scores in parallel, one task for each, and reports through the exit code: 0 when
 * every file was written, 1 when a score failed, 2 for wrong arguments.
 */
#include <filesystem>
#include <future>
#include <iostream>

#include "baker/Orchestra.h"

// Bakes every score into a WAV file. The build runs it: baker SOUND_FONT ASSET_FOLDER
namespace vow {
namespace {

bool Bake(const Score& score, const std::string& soundFont, const std::filesystem::path& assets) {
  try {
    const std::filesystem::path file = assets / score.piece->Asset();
    std::filesystem::create_directories(file.parent_path());
    if (!WriteWav(file, Perform(score, soundFont))) throw std::runtime_error("cannot write " + file.string());
    return true;
  } catch (const std::exception& error) {
    // The whole line is joined before it is written, because several tasks may report at the same
    // time.
    std::cerr << std::string(score.piece->name) + ": " + error.what() + '\n';
    return false;
  }
}

}  // namespace
}  // namespace vow

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: baker SOUND_FONT ASSET_FOLDER\n";
    return 2;
  }
  std::vector<std::future<bool>> bakes;
  for (const auto& scores : {vow::MusicScores(), vow::JingleScores()}) {
    for (const vow::Score& score : scores)
      bakes.push_back(std::async(std::launch::async, vow::Bake, score, argv[1], argv[2]));
  }
  bool baked = true;
  // &= does not short-circuit, so each bake is waited for even after one has failed.
  for (std::future<bool>& bake : bakes) baked &= bake.get();
  return baked ? 0 : 1;
}
