// What one preference write costs, against rewriting a whole settings file,
// and how long the data pool takes to build from a full store.
//
//   build/bench/store [--benchmark_...]   (files go to $LONGHAUL_BENCH_DIR,
//                                          else ./longhaul-bench-store)
//
// Compare SetterWrite/* with WholeFileRewrite in the same run: the rewrite
// is the baseline.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/data_pool.h"
#include "engine/core/log.h"
#include "engine/store/sqlite_pref_store.h"

namespace {

namespace fs = std::filesystem;
using engine::store::Durability;
using engine::store::SqlitePrefStore;

// An unset or empty LONGHAUL_BENCH_DIR gives the default, a folder under the current directory.
// main deletes the whole folder returned here at the end, so the variable must name one kept for
// this benchmark alone.
fs::path BenchRoot() {
  const char* env = std::getenv("LONGHAUL_BENCH_DIR");
  return fs::path(env && *env ? env : "longhaul-bench-store");
}

// Empties the leaf folder before handing it out, because the library may call a benchmark function
// several times while it settles the iteration count, and each call has to start without the files
// of the last.
fs::path BenchDir(const std::string& leaf) {
  fs::path dir = BenchRoot() / leaf;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Every key a played game holds, with values of their usual size.
void FillPlayedStore(engine::store::PrefStore& store) {
  // Twelve numbers, each followed by a dash, as many as SelectColorIds holds below.
  const char* parts = "1-0-2-0-0-1-0-0-3-0-0-0-";
  for (const char* k : {"SelectGuardIds", "SelectHornRofIds", "SelectWheelIds", "SelectPaintIds"}) store.SetText(k, parts);
  store.SetText("SelectColorIds", "0-1-2-3-4-5-6-7-8-9-10-11-");
  store.SetText("BuyTruckIds", "0-3-5-7-");
  store.SetFloat("Money", 125000.0f);
  store.SetFloat("Sound", 0.8f);
  store.SetInt("Control", 1);
  for (const char* k : {"LearingMain", "LearingStart", "LearingMid", "LearingFinish", "Job"}) store.SetText(k, "True");
  for (const char* k : {"SaveData", "UserSpriteIndex", "CompanySpriteIndex", "Level", "Driver", "TruckNumber",
                        "TruckId", "WorkDriver", "MissionMoney", "JobTime", "SaveDay", "DailyDay", "dailyRestart",
                        "endDay"})
    store.SetInt(k, 7);
  store.SetFloat("Xp", 640.0f);
  store.SetText("UserName", "ANNA LINDQVIST");
  store.SetText("CompanyName", "NORTHERN LINE HAULAGE");
  store.SetText("Plate", "LH 2024");
  store.SetText("Drivers", "0352");
  store.SetText("StartTime", "2024-03-09 23:59:58");
  store.SetText("dailyState", "111120000");
}

void SetterWrite(benchmark::State& state) {
  // Argument 1 selects Full and 0 Normal; each has its own folder.
  Durability durability = state.range(0) ? Durability::Full : Durability::Normal;
  fs::path dir = BenchDir(durability == Durability::Full ? "full" : "normal");
  SqlitePrefStore store(dir / "prefs.db", {durability});
  FillPlayedStore(store);
  float money = 0;
  for (auto _ : state) {
    // A new amount each time, so no write repeats the value already stored.
    money += 1.0f;
    if (!store.SetFloat("Money", money)) state.SkipWithError("write failed");
  }
  state.SetLabel(durability == Durability::Full ? "WAL, synchronous FULL" : "WAL, synchronous NORMAL");
}
// Waiting for the disk uses little processor time, so wall time is what has to be measured.
BENCHMARK(SetterWrite)->ArgName("full")->Arg(1)->Arg(0)->UseRealTime();

// The baseline: every setter rewrites the whole set of keys as one file,
// written beside it, flushed to disk and renamed over it.
void WholeFileRewrite(benchmark::State& state) {
  fs::path dir = BenchDir("rewrite");
  engine::store::SqlitePrefStore source(dir / "source.db");
  FillPlayedStore(source);
  // The three lists below sort the keys of FillPlayedStore by type: 3 floats, 17 texts and 15
  // integers, 35 in all. A key added there belongs in the matching list here too, or the baseline
  // writes less than a full set.
  nlohmann::json all;
  for (const char* k : {"Money", "Sound", "Xp"}) all[k] = source.GetFloat(k);
  for (const char* k : {"SelectGuardIds", "SelectHornRofIds", "SelectWheelIds", "SelectPaintIds", "SelectColorIds",
                        "BuyTruckIds", "LearingMain", "LearingStart", "LearingMid", "LearingFinish", "Job", "UserName",
                        "CompanyName", "Plate", "Drivers", "StartTime", "dailyState"})
    all[k] = source.GetText(k);
  for (const char* k : {"Control", "SaveData", "UserSpriteIndex", "CompanySpriteIndex", "Level", "Driver",
                        "TruckNumber", "TruckId", "WorkDriver", "MissionMoney", "JobTime", "SaveDay", "DailyDay",
                        "dailyRestart", "endDay"})
    all[k] = source.GetInt(k);
  state.counters["keys"] = double(all.size());
  const std::string file = (dir / "prefs.json").string();
  // In the same folder as the target, since rename cannot cross file systems.
  const std::string temp = file + ".tmp";
  float money = 0;
  for (auto _ : state) {
    money += 1.0f;
    all["Money"] = money;
    // Turning the keys into text is timed as well, as part of what a rewrite costs.
    std::string text = all.dump();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A short write counts as a failure. The flush comes before the rename, so the final name is
    // not given to contents still waiting to be written.
    bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) state.SkipWithError("rewrite failed");
  }
}
BENCHMARK(WholeFileRewrite)->UseRealTime();

// A launch on a played store: open the file, read it, build every record.
void BuildPool(benchmark::State& state) {
  fs::path dir = BenchDir("pool");
  {
    // The inner block closes this store before timing starts, so each iteration opens the finished
    // file itself.
    SqlitePrefStore store(dir / "prefs.db");
    FillPlayedStore(store);
  }
  for (auto _ : state) {
    data::DataPool::Reset();
    // The store has to be in place before Instance() is called, for the pool to be built from this
    // file.
    data::DataPool::UseStore(std::make_shared<SqlitePrefStore>(dir / "prefs.db"));
    benchmark::DoNotOptimize(&data::DataPool::Instance());
  }
  // Drops the last iteration's pool before main deletes the folder its file is in.
  data::DataPool::Reset();
}
BENCHMARK(BuildPool)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out in place of BENCHMARK_MAIN so that logging is silenced first and the files are
// removed last.
int main(int argc, char** argv) {
  engine::Log::SetEcho(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(BenchRoot());
  return 0;
}
