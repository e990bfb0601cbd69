// The command line of the longhaul executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;           // no window, GL or audio; virtual clock
  bool render = false;             // headless, but draw offscreen (screenshots)
  bool track = false;              // open the vehicle test track
  std::string dataDir;             // empty: the XDG data directory
  std::optional<uint64_t> seed;    // shared random generator seed
  std::string execFile;            // console script; "-" is standard input
  std::string frameTimesFile;       // windowed: when each frame went up, for start-up measurements
  std::string assetsDir;           // empty: the assets beside the executable or in the source tree
  bool help = false;
  bool version = false;
  // --size WxH: the window's size (and the picture of headless --render runs); 0: remembered/default.
  int width = 0, height = 0;
};

// Parses argv; on a malformed command line returns nullopt and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();
// "longhaul X.Y", the version the build was configured with.
std::string VersionLine();

// --data-dir, else $XDG_DATA_HOME/longhaul, else ~/.local/share/longhaul.
std::string ResolveDataDir(const Options& options);

}  // namespace app
