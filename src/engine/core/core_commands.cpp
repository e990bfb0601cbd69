/*
 * Fills a Console with the built-in commands, which either advance the game through the supplied
 * FrameRunner or describe it as JSON. Handlers check their arguments first and refuse bad ones by
 * throwing CommandError. Object listings come from recursive walks that start at the scene roots
 * or at one path, and pass through DescribeObject, where components add their own fields.
 */
#include "engine/core/core_commands.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

nlohmann::json DescribeObject(const GameObject& object) {
  nlohmann::json o = {{"path", object.Path()}, {"active", object.ActiveInHierarchy()}};
  for (auto& c : object.Components()) c->Describe(o);
  return o;
}

GameObject* FindByPath(Engine& engine, std::string_view path) { return engine.Scenes().Find(path); }

namespace {

void DescribeTree(const GameObject& object, nlohmann::json& out) {
  // Leaving here drops the whole destroyed subtree. Inactive objects are still listed, with
  // "active" false, whereas CollectText skips them.
  if (object.IsDestroyed()) return;
  out.push_back(DescribeObject(object));
  for (auto& child : object.Children()) DescribeTree(*child, out);
}

void CollectText(const GameObject& object, const std::string& needle, nlohmann::json& out) {
  if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
  nlohmann::json d = DescribeObject(object);
  // The type test comes before get, which would throw if a component wrote "text" as something
  // other than a string. The match is case-sensitive.
  if (d.contains("text") && d["text"].is_string() && d["text"].get<std::string>().find(needle) != std::string::npos)
    out.push_back(object.Path());
  for (auto& child : object.Children()) CollectText(*child, needle, out);
}

// Rounds to whole microseconds so that summed frame times print cleanly: 0.30000000000000004
// becomes 0.3.
double Rounded(double seconds) { return std::round(seconds * 1e6) / 1e6; }

nlohmann::json SceneState(Engine& engine) {
  return {{"scene", engine.Scenes().ActiveIndex()},
          {"loading", engine.Scenes().Loading()},
          {"realTime", Rounded(engine.Time().realTime)},
          {"gameTime", Rounded(engine.Time().gameTime)}};
}

}  // namespace

// The handlers keep references to console and engine, so both must outlive the registered
// commands; runFrame is copied into them.
void RegisterCoreCommands(Console& console, Engine& engine, FrameRunner runFrame) {
  // A scripted frame lasts one physics step.
  console.Register("wait", "wait SECONDS", [&engine, runFrame](const CommandArgs& a) {
    a.ExpectAtMost(1, "wait SECONDS");
    double seconds = a.Number(0, "SECONDS");
    if (seconds < 0 || seconds > 86400) throw CommandError("SECONDS must be between 0 and 86400");
    const double frame = engine.Time().fixedStep;
    // Rounds to the nearest whole frame: with a step of 1/60, 0.02 seconds is 1.2 and runs one
    // frame, while 0.005 is 0.3 and runs none.
    long frames = std::lround(seconds / frame);
    for (long i = 0; i < frames; ++i) runFrame(frame);
    return SceneState(engine);
  });

  console.Register("frames", "frames N", [&engine, runFrame](const CommandArgs& a) {
    a.ExpectAtMost(1, "frames N");
    long long n = a.Integer(0, "N");
    if (n < 0 || n > 10'000'000) throw CommandError("N must be between 0 and 10000000");
    // The step is read again for each frame, so a change made by the game takes effect at once;
    // wait keeps the value it began with.
    for (long long i = 0; i < n; ++i) runFrame(engine.Time().fixedStep);
    nlohmann::json r = SceneState(engine);
    r["frame"] = engine.Time().frame;
    return r;
  });

  console.Register("scene", "scene", [&engine](const CommandArgs& a) {
    a.ExpectAtMost(0, "scene");
    return SceneState(engine);
  });

  console.Register("tree", "tree [PATH]", [&engine](const CommandArgs& a) {
    nlohmann::json list = nlohmann::json::array();
    if (a.Count() == 0) {
      std::vector<GameObject*> roots;
      engine.Scenes().Roots(roots);
      for (GameObject* r : roots) DescribeTree(*r, list);
    } else {
      // Taking the rest of the line lets a path contain spaces without quotes.
      std::string path = a.Rest(0, "PATH");
      GameObject* o = FindByPath(engine, path);
      if (!o) throw CommandError("no object at '" + path + "'");
      DescribeTree(*o, list);
    }
    return nlohmann::json{{"objects", list}};
  });

  console.Register("find", "find TEXT", [&engine](const CommandArgs& a) {
    std::string needle = a.Rest(0, "TEXT");
    nlohmann::json paths = nlohmann::json::array();
    std::vector<GameObject*> roots;
    engine.Scenes().Roots(roots);
    for (GameObject* r : roots) CollectText(*r, needle, paths);
    return nlohmann::json{{"paths", paths}};
  });

  console.Register("log", "log", [](const CommandArgs& a) {
    a.ExpectAtMost(0, "log");
    return nlohmann::json{{"lines", Log::TakeRecent()}};
  });

  console.Register("quit", "quit", [&console](const CommandArgs& a) {
    a.ExpectAtMost(0, "quit");
    // This only raises a flag, so the command still answers normally.
    console.RequestQuit();
    return nlohmann::json::object();
  });

  console.Register("help", "help", [&console](const CommandArgs&) {
    return nlohmann::json{{"commands", console.Help()}};
  });
}

}  // namespace engine
