/*
 * Turns a line of text into a command call and a JSON answer. Execute splits the line, finds the
 * handler registered under the first word and passes it the rest as CommandArgs, whose getters
 * throw CommandError when an argument is missing or malformed; Execute turns that into an error
 * answer. RunScript repeats this for a stream until it ends or quit_ is set.
 */
#include "engine/core/console.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "engine/core/log.h"

namespace engine {

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string word;
    // A quote opens a quoted word only at the word's start. Inside, a backslash takes the next
    // character literally, so "a \"b\"" gives a "b", and an unclosed quote runs to the end of the
    // line.
    if (line[i] == '"') {
      ++i;
      while (i < line.size() && line[i] != '"') {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i++];
      }
      ++i;  // closing quote
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

CommandArgs::CommandArgs(std::string command, std::vector<std::string> words, std::string rest)
    : command_(std::move(command)), words_(std::move(words)), rawRest_(std::move(rest)) {}

const std::string& CommandArgs::Word(size_t i, std::string_view what) const {
  if (i >= words_.size()) throw CommandError(std::string("missing ") + std::string(what));
  return words_[i];
}

double CommandArgs::Number(size_t i, std::string_view what) const {
  const std::string& w = Word(i, what);
  double v = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  // The whole word must be consumed, so 12x is refused, and so are inf and nan, which from_chars
  // itself accepts.
  if (ec != std::errc() || p != w.data() + w.size() || !std::isfinite(v))
    throw CommandError(std::string(what) + " must be a number, got '" + w + "'");
  return v;
}

long long CommandArgs::Integer(size_t i, std::string_view what) const {
  const std::string& w = Word(i, what);
  long long v = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  // 3.5 stops at the point and is refused; a value too large for long long sets ec.
  if (ec != std::errc() || p != w.data() + w.size())
    throw CommandError(std::string(what) + " must be a whole number, got '" + w + "'");
  return v;
}

std::string CommandArgs::Rest(size_t skip, std::string_view what) const {
  if (skip >= words_.size()) throw CommandError(std::string("missing ") + std::string(what));
  // A single remaining word comes from the split list, so its enclosing quotes are already gone.
  if (words_.size() == skip + 1) return words_[skip];
  // Re-split the raw text so that inner spacing is kept as typed.
  std::string_view r = rawRest_;
  // Drops the first `skip` words from the raw text, counting a quoted stretch as one: with skip 1,
  // "my key" some text leaves some text.
  for (size_t k = 0; k < skip; ++k) {
    while (!r.empty() && r.front() == ' ') r.remove_prefix(1);
    if (!r.empty() && r.front() == '"') {
      size_t close = r.find('"', 1);
      r.remove_prefix(close == std::string_view::npos ? r.size() : close + 1);
    } else {
      size_t sp = r.find(' ');
      r.remove_prefix(sp == std::string_view::npos ? r.size() : sp);
    }
  }
  while (!r.empty() && r.front() == ' ') r.remove_prefix(1);
  while (!r.empty() && (r.back() == ' ' || r.back() == '\r')) r.remove_suffix(1);
  return std::string(r);
}

void CommandArgs::ExpectAtMost(size_t n, std::string_view usage) const {
  if (words_.size() > n) throw CommandError("too many arguments; usage: " + std::string(usage));
}

void Console::Register(const std::string& name, const std::string& usage, Handler handler) {
  commands_[name] = Command{usage, std::move(handler)};
}

nlohmann::json Console::Execute(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  size_t start = line.find_first_not_of(" \t");
  // Blank lines and lines starting with # answer null, which RunScript passes over without output.
  if (start == std::string_view::npos || line[start] == '#') return nullptr;
  line.remove_prefix(start);
  std::vector<std::string> words = SplitCommandLine(line);
  // The line holds at least one non-blank character by now, so there is a first word.
  std::string name = words.front();
  words.erase(words.begin());
  size_t afterName = line.find_first_of(" \t");
  std::string rest = afterName == std::string_view::npos ? "" : std::string(line.substr(afterName + 1));

  auto it = commands_.find(name);
  if (it == commands_.end())
    return {{"ok", false}, {"error", "unknown command '" + name + "'; try 'help'"}};
  CommandArgs args(name, std::move(words), std::move(rest));
  try {
    nlohmann::json result = it->second.handler(args);
    // A handler that returns no object still gives a plain ok answer. Keys it does return are
    // merged over the default, so its own "ok" would win.
    if (!result.is_object()) result = nlohmann::json::object();
    nlohmann::json answer = {{"ok", true}};
    answer.update(result);
    return answer;
  } catch (const CommandError& e) {
    // Errors in the arguments are answered with the usage text; other exceptions are logged as
    // well and answered without it.
    return {{"ok", false}, {"error", name + ": " + e.what() + " (usage: " + it->second.usage + ")"}};
  } catch (const std::exception& e) {
    Log::Error("Console command '{}' failed: {}", name, e.what());
    return {{"ok", false}, {"error", name + ": " + e.what()}};
  }
}

int Console::RunScript(std::istream& in, std::ostream& out) {
  // One failed command makes the status 1 for the whole script, but the lines after it still run.
  int status = 0;
  std::string line;
  while (!quit_ && std::getline(in, line)) {
    nlohmann::json answer = Execute(line);
    if (answer.is_null()) continue;
    if (!answer.value("ok", false)) status = 1;
    // The answer stays on a single line, and invalid UTF-8 is replaced because the strict default
    // would throw.
    out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
  }
  return status;
}

nlohmann::json Console::Help() const {
  nlohmann::json list = nlohmann::json::array();
  for (auto& [name, command] : commands_) list.push_back(command.usage);
  return list;
}

}  // namespace engine
