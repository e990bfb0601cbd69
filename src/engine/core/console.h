// The console: named commands that inspect and drive the running game. Each
// command answers one JSON object, {"ok":true,...} or {"ok":false,"error":"..."}.
// Adding a command is one Register call.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Thrown by a handler for a refused or malformed command; becomes the error text.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The words of one command line. Words are separated by spaces; a word in
// double quotes may hold spaces.
class CommandArgs {
 public:
  CommandArgs(std::string command, std::vector<std::string> words, std::string rest);
  const std::string& Command() const { return command_; }
  size_t Count() const { return words_.size(); }
  // The i-th word; a clear error naming `what` when it is missing.
  const std::string& Word(size_t i, std::string_view what) const;
  double Number(size_t i, std::string_view what) const;
  long long Integer(size_t i, std::string_view what) const;
  // Everything after the first `skip` words, as typed (quotes of a single word removed).
  std::string Rest(size_t skip, std::string_view what) const;
  void ExpectAtMost(size_t n, std::string_view usage) const;

 private:
  std::string command_;
  std::vector<std::string> words_;
  std::string rawRest_;
};

class Console {
 public:
  using Handler = std::function<nlohmann::json(const CommandArgs&)>;

  // `usage` is shown in errors and in `help`, e.g. "wait SECONDS".
  void Register(const std::string& name, const std::string& usage, Handler handler);
  bool Has(const std::string& name) const { return commands_.count(name) > 0; }

  // Runs one line. Blank lines and '#' comments answer null (nothing to print).
  nlohmann::json Execute(std::string_view line);
  // Runs every line, printing one JSON object per command. Returns 0 if every
  // command succeeded, 1 otherwise. Stops after `quit`.
  int RunScript(std::istream& in, std::ostream& out);

  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }
  nlohmann::json Help() const;

 private:
  struct Command {
    std::string usage;
    Handler handler;
  };
  std::map<std::string, Command> commands_;
  bool quit_ = false;
};

// Splits a command line into words (double quotes group a word).
std::vector<std::string> SplitCommandLine(std::string_view line);

}  // namespace engine
