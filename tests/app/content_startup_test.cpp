// The executable reads its content at start: a good catalogue answers the
// `catalogue` command, a broken one stops the game with one message.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Standard output and error are kept apart: answers arrive on the first, start-up messages on the
// second.
struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs the program with the script on standard input. The pipe carries standard output only, so
// standard error goes to a file in the same temporary folder.
Outcome Longhaul(const std::string& args, const std::string& script) {
  auto dir = std::filesystem::temp_directory_path() / ("longhaul-content-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  std::string cmd = std::string(LONGHAUL_BINARY_DIR) + "/longhaul --headless --data-dir " + (dir / "data").string() +
                    " " + args + " --exec - < " + (dir / "script.txt").string() + " 2> " + (dir / "err.txt").string();
  Outcome r;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    std::array<char, 4096> buf{};
    while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
    // Waits for the program to end, so the error file is complete when it is read below.
    int status = ::pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::ifstream e(dir / "err.txt");
  std::ostringstream s;
  s << e.rdbuf();
  r.err = s.str();
  std::filesystem::remove_all(dir);
  return r;
}

TEST(ContentStartup, CatalogueCommandAnswersTheTables) {
  Outcome r = Longhaul("", "catalogue\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // The whole output is parsed as one JSON value, so a second answer or stray text would fail
  // here.
  auto answer = nlohmann::json::parse(r.out);
  const auto& t = answer["tables"];
  int jobs = t["Missions"]["count"], trucks = t["trucks"]["count"], drivers = t["Drivers"]["count"];
  EXPECT_GE(jobs, 24);
  // Jobs come in groups of four. Drivers do too, after one extra: 13 would pass, as 12 divides by
  // 4.
  EXPECT_EQ(jobs % 4, 0);
  EXPECT_EQ(trucks, 12);
  EXPECT_EQ((drivers - 1) % 4, 0);
  EXPECT_EQ(t["trucks"]["first"]["id"], 0);
  EXPECT_FALSE(answer["tutorial"]["gamePlayStartText"]["first"].get<std::string>().empty());
}

TEST(ContentStartup, ABadTruckIdStopsStartUpWithOneMessageNamingIt) {
  Outcome r = Longhaul("--assets " + std::string(LONGHAUL_FIXTURES) + "/catalogue/bad_truck_assets", "catalogue\n");
  // Status 2 means the game never started, unlike the 1 of a failed command.
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty()) << r.out;  // no command ran
  // Positions count from 0, so the second truck must have id 1.
  EXPECT_NE(r.err.find("bad_truck_assets/catalogue.json: trucks[1] (\"Test Truck 1\"), field id: is 7, must equal "
                       "its position 1"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// A copy of the game's assets elsewhere: its own world.json is the one read.
TEST(ContentStartup, TheWorldIsReadFromTheSameAssetsFolderAsTheCatalogue) {
  namespace fs = std::filesystem;
  fs::path copy = fs::temp_directory_path() / ("longhaul-assets-" + std::to_string(::getpid()));
  fs::create_directories(copy);
  // Only these two files are linked to the real assets; deleting the copy removes the links, not
  // their targets.
  for (const char* file : {"catalogue.json", "tutorial.json"})
    fs::create_symlink(fs::path(LONGHAUL_SOURCE_DIR) / "assets" / file, copy / file);
  std::ofstream(copy / "world.json") << "{ not a world";
  Outcome r = Longhaul("--assets " + copy.string(), "world\n");
  fs::remove_all(copy);
  // A broken world does not stop the start: it fails the command that needs it, so the message is
  // in the answer on standard output.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find((copy / "world.json").string() + ": not valid JSON"), std::string::npos) << r.out;
}

}  // namespace
