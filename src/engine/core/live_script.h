// A console script run between the frames of a window, in real time. Lines
// come from a file, a named pipe or standard input, read without ever
// blocking the frame loop; each command answers one JSON line on `out`, as
// a headless run does. `wait SECONDS` and `frames N` hold the script, not
// the game: the window keeps drawing and taking input until that much real
// time or that many frames have passed, and then they answer.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/core/console.h"

namespace engine {

class LiveScript {
 public:
  LiveScript(Console& console, std::ostream& out) : console_(console), out_(out) {}
  ~LiveScript();
  LiveScript(const LiveScript&) = delete;
  LiveScript& operator=(const LiveScript&) = delete;

  // `path` is a file, a named pipe or "-" for standard input.
  bool Open(const std::string& path, std::string& error);
  // Runs the commands that are due; call once a frame with the real time and
  // the frame number.
  void Poll(double realNow, long long frame);
  bool QuitRequested() const { return console_.QuitRequested(); }
  // 0 while every command succeeded, 1 once one failed.
  int Status() const { return status_; }

 private:
  void ReadAvailable();
  void Answer(const nlohmann::json& answer);
  // Runs one line; false when it started a wait.
  bool RunLine(const std::string& line, double realNow, long long frame);

  Console& console_;
  std::ostream& out_;
  int fd_ = -1;
  bool ownsFd_ = false;
  bool endOfFile_ = false;  // a plain file read to its end (a pipe never ends: a writer may come back)
  bool pipe_ = false;
  std::string pending_;  // read but not yet a whole line
  std::vector<std::string> lines_;
  size_t next_ = 0;
  // The wait under way: until a real time or a frame.
  double waitUntil_ = -1;
  long long waitFrame_ = -1;
  int status_ = 0;
};

}  // namespace engine
