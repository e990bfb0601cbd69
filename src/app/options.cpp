/*
 * Turns the command line into an Options value and supplies the texts and the data directory that
 * go with it. Parsing walks the arguments once and gives up at the first mistake with a message
 * for the user. It checks only the form of the values: directories and files are neither opened
 * nor created here.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>

namespace app {

// A repeated option overwrites the earlier one, so the last wins. The error text is written only
// on the paths that return nullopt.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the current option and advances the loop's own index, so the loop
    // does not read the value as an option. It is accepted as it stands, which lets --exec receive
    // a bare "-". The reference a still names the option afterwards, because it is bound to the
    // element and not to the index.
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--render") {
      o.render = true;
    } else if (a == "--track") {
      o.track = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--size") {
      auto v = value("a size such as 1280x720");
      if (!v) return std::nullopt;
      int w = 0, h = 0;
      size_t x = v->find_first_of("xX");
      bool ok = x != std::string::npos;
      if (ok) {
        // Both numbers must use up every character on their side of the x. In "1280x720" the x is
        // at 4, so the first call reads 1280 and the second 720. "1280x720p" fails because the
        // second stops before the end, and "x720" because the first finds no digits.
        auto [p1, e1] = std::from_chars(v->data(), v->data() + x, w);
        auto [p2, e2] = std::from_chars(v->data() + x + 1, v->data() + v->size(), h);
        ok = e1 == std::errc() && e2 == std::errc() && p1 == v->data() + x && p2 == v->data() + v->size();
      }
      // The lower bounds also keep a given size apart from 0, which stands for no size given.
      if (!ok || w < 320 || h < 240 || w > 7680 || h > 4320) {
        error = "--size needs WIDTHxHEIGHT between 320x240 and 7680x4320, got '" + *v + "'";
        return std::nullopt;
      }
      o.width = w;
      o.height = h;
    } else if (a == "--data-dir") {
      auto v = value("a directory");
      if (!v) return std::nullopt;
      o.dataDir = *v;
    } else if (a == "--assets") {
      auto v = value("a directory");
      if (!v) return std::nullopt;
      o.assetsDir = *v;
    } else if (a == "--exec") {
      auto v = value("a script file or -");
      if (!v) return std::nullopt;
      o.execFile = *v;
    } else if (a == "--frame-times") {
      auto v = value("a file");
      if (!v) return std::nullopt;
      o.frameTimesFile = *v;
    } else if (a == "--seed") {
      auto v = value("a number");
      if (!v) return std::nullopt;
      uint64_t seed = 0;
      // An unsigned parse refuses a minus sign and reports a number beyond 64 bits as an error.
      // The end check refuses trailing text such as "12abc". A seed of 0 is valid and differs from
      // no seed, since the field is optional.
      auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
      if (ec != std::errc() || p != v->data() + v->size()) {
        error = "--seed needs a whole number, got '" + *v + "'";
        return std::nullopt;
      }
      o.seed = seed;
    } else {
      // Arguments without dashes end up here too, as the program takes no positional ones.
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

std::string Usage() {
  return "usage: longhaul [--headless [--render]] [--size WxH] [--data-dir DIR] [--seed N] [--exec FILE|-] [--track]\n"
         "                [--assets DIR] [--frame-times FILE] [--version]\n"
         "  --headless   run without a window, on a virtual clock\n"
         "  --render     with --headless: draw offscreen, for screenshots\n"
         "  --size       the window's size in pixels, e.g. 1280x720 (also the picture of --render)\n"
         "  --data-dir   where saves and settings live (default: $XDG_DATA_HOME/longhaul)\n"
         "  --seed       seed of the random generator, for repeatable runs\n"
         "  --exec       run console commands from FILE (- for standard input); in a window they run\n"
         "               between frames in real time, and FILE may be a named pipe\n"
         "  --track      open the vehicle test track\n"
         "  --assets     read the content files (catalogue.json, tutorial.json, world.json) from DIR\n"
         "  --frame-times  write when each frame went up (monotonic clock, ns) to FILE\n"
         "  --version    print the version and exit\n";
}

std::string VersionLine() { return std::string("longhaul ") + LONGHAUL_VERSION; }

// An environment variable that is set but empty counts as unset, otherwise the result would be a
// path at the root such as "/longhaul". The last resort is relative to the working directory.
std::string ResolveDataDir(const Options& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/longhaul";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/longhaul";
  return "./longhaul-data";
}

}  // namespace app
