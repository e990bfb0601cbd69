/*
 * Finds the asset folder, loads the catalogue and the tutorial from it, and keeps both in one
 * static record. The accessors load on first use through EnsureLoaded, while LoadSharedContent can
 * be called again to replace the content. References handed out earlier stay valid, because
 * replaced objects are kept until the process ends.
 */
#include "data/shared_content.h"

#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "data/catalogue_loader.h"
#include "data/picture_library.h"

#ifndef LONGHAUL_ASSETS_DIR
#define LONGHAUL_ASSETS_DIR "assets"
#endif

namespace data {
namespace {

struct Content {
  std::filesystem::path dir;  // where it was read from
  std::unique_ptr<GameResource> game;
  std::unique_ptr<LearingResource> learning;
  // Content replaced by a later load stays alive: screens may still hold
  // references to it.
  std::vector<Content> retired;
};

Content& Shared() {
  static Content content;
  return content;
}

// Testing the game pointer is enough, since LoadSharedContent sets the game and the tutorial
// together or neither.
void EnsureLoaded() {
  if (Shared().game) return;
  std::string error;
  if (!LoadSharedContent(DefaultAssetsDir(), error)) throw std::runtime_error(error);
}

}  // namespace

std::filesystem::path DefaultAssetsDir() {
  // With the error code overloads a failed lookup does not throw. If the link to the executable
  // cannot be read, both folders derived from it are skipped.
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Beside the executable, then where `cmake --install` puts them
    // (PREFIX/bin/longhaul reads PREFIX/share/longhaul/assets).
    for (std::filesystem::path dir : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "share" / "longhaul" / "assets"})
      if (std::filesystem::exists(dir / "catalogue.json", ec)) return dir;
  }
#ifdef LONGHAUL_INSTALLED_ASSETS_DIR
  if (std::filesystem::exists(std::filesystem::path(LONGHAUL_INSTALLED_ASSETS_DIR) / "catalogue.json", ec))
    return LONGHAUL_INSTALLED_ASSETS_DIR;
#endif
  // The last resort is returned without checking that it holds a catalogue, so a wrong folder
  // shows up only when loading fails.
  return LONGHAUL_ASSETS_DIR;
}

std::filesystem::path SharedAssetsDir() { return Shared().game ? Shared().dir : DefaultAssetsDir(); }

bool LoadSharedContent(const std::filesystem::path& assetsDir, std::string& error) {
  // Both files are read into locals before the shared record changes, so a broken tutorial cannot
  // leave a new catalogue paired with the old tutorial.
  auto game = LoadGameResource(assetsDir / "catalogue.json", PictureLibrary::Shared(), error);
  if (!game) return false;
  auto learning = LoadLearningResource(assetsDir / "tutorial.json", error);
  if (!learning) return false;
  Content& c = Shared();
  // Moving the unique pointers leaves the objects at their addresses, even when the vector of
  // retired content grows.
  if (c.game) c.retired.push_back(Content{c.dir, std::move(c.game), std::move(c.learning), {}});
  Shared().dir = assetsDir;
  Shared().game = std::move(game);
  Shared().learning = std::move(learning);
  return true;
}

const GameResource& SharedGameResource() {
  EnsureLoaded();
  return *Shared().game;
}

const LearingResource& SharedLearningResource() {
  EnsureLoaded();
  return *Shared().learning;
}

}  // namespace data
